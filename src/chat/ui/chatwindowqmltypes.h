#pragma once

namespace norva::chat
{

// Registers the chat window's controllers and dialog controllers as QML types of
// com.orlwick.qmlcomponents, so that the chat item and the chat dialogs can name them. Idempotent;
// before any chat QML is loaded.
void registerChatWindowQmlTypes();

} // namespace norva::chat
