// Message boxes, modal dialogs, resource balances, time of day and channel events.
#include "serverreaderharness.h"

#include "protobuf/protocol/gameserver_dialog.pb.h"
#include "protobuf/protocol/gameserver_information.pb.h"
#include "protobuf/protocol/gameserver_store.pb.h"
#include "protobuf/protocol/objectrecords.pb.h"

#include <gtest/gtest.h>

namespace pb = norva::protobuf::protocol;
using namespace norva::test;

namespace
{

TEST(DialogReaders, resourceBalancesBySignedness)
{
    for (int type = 0; type < 256; ++type)
    {
        SCOPED_TRACE(type);
        pb::GameserverMessageResourceBalance expected;
        expected.set_resource_type(static_cast<pb::RESOURCE>(type));
        std::string hex = "EE " + QByteArray(1, static_cast<char>(type)).toHex().toStdString();
        if (type == 30 || type == 60)
        {
            expected.set_signed_balance(-2);
            hex += " FEFFFFFF";
        }
        else
        {
            expected.set_balance(0xFFFFFFFFFFFFFFFEull);
            hex += " FEFFFFFFFFFFFFFF";
        }
        expectReads(hex.c_str(), 238, expected);
    }
}

TEST(DialogReaders, modalDialogs)
{
    pb::GameserverMessageShowModalDialog empty;
    empty.set_dialog_id(1);
    empty.set_title("");
    empty.set_message("");
    empty.set_default_escape_button(0);
    empty.set_default_enter_button(0);
    empty.set_priority(false);
    expectReads("FA 01000000 0000 0000 00 00 00 00 00", 250, empty);

    pb::GameserverMessageShowModalDialog full;
    full.set_dialog_id(2);
    full.set_title("T");
    full.set_message("M");
    full.add_buttons()->set_label("Ok");
    full.mutable_buttons(0)->set_value(1);
    full.add_buttons()->set_label("No");
    full.mutable_buttons(1)->set_value(2);
    full.add_choices()->set_label("c");
    full.mutable_choices(0)->set_value(9);
    // The Enter key's default button comes first on the wire.
    full.set_default_enter_button(1);
    full.set_default_escape_button(2);
    full.set_priority(true);
    expectReads("FA 02000000 0100 54 0100 4D 02 0200 4F6B 01 0200 4E6F 02 01 0100 63 09 01 02 01", 250, full);
}

TEST(DialogReaders, messageBoxTimeAndChannelEvent)
{
    pb::GameserverMessageShowMessageDialog box;
    box.set_dialog_type(static_cast<pb::MESSAGE_DIALOG_TYPE>(50));
    box.set_message("e");
    expectReads("ED 32 0100 65", 237, box);

    pb::GameserverMessageNorvaTime time;
    time.set_hour(25);
    time.set_minute(0);
    expectReads("EF 19 00", 239, time);

    pb::GameserverMessageChannelEvent event;
    event.set_channel_id(5);
    event.set_player_name("P");
    event.set_event_type(static_cast<pb::CHANNEL_EVENT>(3));
    expectReads("F3 0500 0100 50 03", 243, event);
}

} // namespace
