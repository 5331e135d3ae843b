#include "gamewindow/mousecursorcontroller.h"

#include "config/clientoptions.h"
#include "config/sharedconstants.h"

#include <QDateTime>
#include <QGuiApplication>
#include <QPixmap>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTransform>

// The cursor pictures are drawn at build time and compiled into this library.
static void initialiseCursorResources()
{
    Q_INIT_RESOURCE(cursors);
}

namespace norva::gamewindow
{

namespace
{

struct TCursorFile
{
    int Type;
    const char* File;
    int HotX;
    int HotY;
    int FramesPerSecond;
    Qt::CursorShape SystemShape;
};

// The base cursors, always drawn from their pictures (or the system's shapes).
const TCursorFile BaseCursors[] = {
    {TMouseCursorController::CursorCrosshair, ":/cursors/cursor-crosshair.png", 9, 9, 0, Qt::CrossCursor},
    {TMouseCursorController::CursorCrosshairReject, ":/cursors/cursor-crosshair-reject.png", 9, 9, 0,
     Qt::ForbiddenCursor},
    {TMouseCursorController::CursorDefault, ":/cursors/cursor-default.png", 0, 0, 0, Qt::ArrowCursor},
    {TMouseCursorController::CursorDefaultReject, ":/cursors/cursor-default-reject.png", 0, 0, 0, Qt::ForbiddenCursor},
    {TMouseCursorController::CursorReject, ":/cursors/cursor-reject.png", 0, 0, 0, Qt::ForbiddenCursor},
    {TMouseCursorController::CursorResizeHorizontal, ":/cursors/cursor-resize-horizontal.png", 9, 4, 0,
     Qt::SizeHorCursor},
    {TMouseCursorController::CursorResizeVertical, ":/cursors/cursor-resize-vertical.png", 4, 9, 0, Qt::SizeVerCursor},
    {TMouseCursorController::CursorLenshelp, ":/cursors/cursor-lenshelp.png", 6, 6, 0, Qt::WhatsThisCursor},
    {TMouseCursorController::CursorPointingHand, ":/cursors/cursor-pointinghand.png", 0, 0, 0, Qt::PointingHandCursor},
};

// The action cursors: animated strips while animated cursors are on, else the default arrow. With
// system cursors, attack, talk and walk have no shape of their own and show the arrow too.
const TCursorFile ActionCursors[] = {
    {TMouseCursorController::CursorAttack, ":/cursors/cursor-attack.png", 0, 0, 10, Qt::ArrowCursor},
    {TMouseCursorController::CursorLook, ":/cursors/cursor-look.png", 0, 0, 6, Qt::WhatsThisCursor},
    {TMouseCursorController::CursorOpen, ":/cursors/cursor-open.png", 0, 0, 8, Qt::OpenHandCursor},
    {TMouseCursorController::CursorTalk, ":/cursors/cursor-talk.png", 0, 0, 6, Qt::ArrowCursor},
    {TMouseCursorController::CursorUse, ":/cursors/cursor-use.png", 0, 0, 8, Qt::OpenHandCursor},
    {TMouseCursorController::CursorWalk, ":/cursors/cursor-walk.png", 0, 0, 10, Qt::ArrowCursor},
    {TMouseCursorController::CursorQuickLoot, ":/cursors/cursor-quick-loot.png", 0, 0, 10, Qt::OpenHandCursor},
};

bool copiesDefaultAsSystemCursor(int Type)
{
    return Type == TMouseCursorController::CursorAttack || Type == TMouseCursorController::CursorTalk ||
           Type == TMouseCursorController::CursorWalk;
}

} // namespace

TMouseCursorController::TMouseCursorController(QQmlEngine* pQmlEngine,
                                               std::shared_ptr<norva::config::TClientOptions> pClientOptions)
    : m_pClientOptions(std::move(pClientOptions))
    , m_TimeSource([] { return QDateTime::currentMSecsSinceEpoch(); })
{
    initialiseCursorResources();
    onOptionsChanged();
    if (pQmlEngine != nullptr)
    {
        pQmlEngine->rootContext()->setContextProperty(norva::config::MouseCursorControllerPropertyName, this);
    }
    connect(m_pClientOptions.get(), &norva::config::TClientOptions::mouseCursorControllerOptionsChanged, this,
            &TMouseCursorController::onOptionsChanged);
    m_UpdateTimer.setInterval(UpdateIntervalMilliseconds);
    connect(&m_UpdateTimer, &QTimer::timeout, this, &TMouseCursorController::updateCursor);
    m_UpdateTimer.start();
}

// The override cursor stays: a controller that replaces this one changes it in place, so the
// application never holds more than one.
TMouseCursorController::~TMouseCursorController() = default;

std::shared_ptr<TMouseCursorController> TMouseCursorController::getSharedInstance()
{
    return std::dynamic_pointer_cast<TMouseCursorController>(IMouseCursor::getSharedInstance());
}

void TMouseCursorController::setSharedInstance(std::shared_ptr<TMouseCursorController> pController)
{
    IMouseCursor::setSharedInstance(std::move(pController));
}

void TMouseCursorController::setResizeHorizontal(bool Enabled)
{
    m_ResizeHorizontal = Enabled;
    updateCursor();
}

void TMouseCursorController::setResizeVertical(bool Enabled)
{
    m_ResizeVertical = Enabled;
    updateCursor();
}

void TMouseCursorController::setPointingHand(bool Enabled)
{
    m_PointingHand = Enabled;
    updateCursor();
}

void TMouseCursorController::setOpenContainer(bool Enabled)
{
    m_OpenContainer = Enabled;
    updateCursor();
}

void TMouseCursorController::setDefaultCursor()
{
    m_LenshelpMode = false;
    m_TargetingMode = false;
    m_ResizeHorizontal = false;
    m_ResizeVertical = false;
    m_PointingHand = false;
    m_OpenContainer = false;
    updateCursor();
}

void TMouseCursorController::onEnterRegion(EMouseCursorRegion Region)
{
    m_RegionStack.removeOne(Region);
    m_RegionStack.append(Region);
    updateCursor();
}

void TMouseCursorController::onExitRegion(EMouseCursorRegion Region)
{
    m_RegionStack.removeOne(Region);
    updateCursor();
}

void TMouseCursorController::setRegionCursor(int Region, int CursorType)
{
    m_RegionCursors.insert(Region, CursorType);
}

void TMouseCursorController::setLenshelpMode(bool Enabled)
{
    m_LenshelpMode = Enabled;
    updateCursor();
}

void TMouseCursorController::setTargetingMode(bool Enabled)
{
    m_TargetingMode = Enabled;
    updateCursor();
}

void TMouseCursorController::setOverNonClientArea(bool Enabled)
{
    m_OverNonClientArea = Enabled;
    updateCursor();
}

int TMouseCursorController::chooseCursorType() const
{
    if (m_TargetingMode)
    {
        return getTopRegion() == RegionContainerNoDrop ? CursorCrosshairReject : CursorCrosshair;
    }
    if (m_LenshelpMode)
    {
        return CursorLenshelp;
    }
    if (m_ResizeHorizontal)
    {
        return CursorResizeHorizontal;
    }
    if (m_ResizeVertical)
    {
        return CursorResizeVertical;
    }
    if (m_PointingHand)
    {
        return CursorPointingHand;
    }
    if (m_OpenContainer)
    {
        return CursorOpen;
    }
    return m_RegionCursors.value(getTopRegion(), CursorDefault);
}

void TMouseCursorController::updateCursor()
{
    if (m_OverNonClientArea)
    {
        // Over the window frame the system's own resize and move cursors show.
        if (QGuiApplication::overrideCursor() != nullptr)
        {
            QGuiApplication::restoreOverrideCursor();
        }
        m_ChosenCursorType = -1;
        m_InstalledCursor = {-1, 0};
        return;
    }
    m_ChosenCursorType = chooseCursorType();
    const auto It = m_Cursors.constFind(m_ChosenCursorType);
    const bool Missing = It == m_Cursors.constEnd() || It->Frames.empty();
    const std::size_t Frame =
        Missing ? 0 : getFrameIndex(It->FramesPerSecond, m_TimeSource(), It->Frames.size());
    // Each change of the cursor is a request to the window system: only a different one is sent.
    if (QGuiApplication::overrideCursor() != nullptr && m_InstalledCursor.first == m_ChosenCursorType &&
        m_InstalledCursor.second == Frame)
    {
        return;
    }
    m_InstalledCursor = {m_ChosenCursorType, Frame};
    if (Missing)
    {
        // A missing picture leaves an empty cursor, as a missing file would.
        installCursor(QCursor(QPixmap()));
        return;
    }
    installCursor(It->Frames[Frame]);
}

void TMouseCursorController::installCursor(const QCursor& Cursor)
{
    if (QGuiApplication::overrideCursor() != nullptr)
    {
        QGuiApplication::changeOverrideCursor(Cursor);
    }
    else
    {
        QGuiApplication::setOverrideCursor(Cursor);
    }
}

int TMouseCursorController::getTopRegion() const
{
    return m_RegionStack.isEmpty() ? 0 : m_RegionStack.last();
}

std::size_t TMouseCursorController::getFrameIndex(int FramesPerSecond, int64_t MillisecondsSinceEpoch,
                                                  std::size_t FrameCount)
{
    if (FramesPerSecond <= 0 || FrameCount == 0)
    {
        return 0;
    }
    return std::size_t((int64_t(FramesPerSecond) * MillisecondsSinceEpoch / 1000) % int64_t(FrameCount));
}

void TMouseCursorController::setTimeSource(std::function<int64_t()> TimeSource)
{
    m_TimeSource = std::move(TimeSource);
}

std::vector<QCursor> TMouseCursorController::loadCursorFrames(const QString& File, int HotX, int HotY,
                                                              int FramesPerSecond, bool Big)
{
    const int Scale = Big ? 2 : 1;
    const QPixmap Pixmap = QPixmap(File).transformed(QTransform::fromScale(Scale, Scale), Qt::FastTransformation);
    std::vector<QCursor> Frames;
    if (FramesPerSecond < 1)
    {
        Frames.emplace_back(Pixmap, Scale * HotX, Scale * HotY);
        return Frames;
    }
    const int FrameSize = AnimationFrameSize * Scale;
    for (int Index = 0; Index < Pixmap.width() / FrameSize; ++Index)
    {
        Frames.emplace_back(Pixmap.copy(Index * FrameSize, 0, FrameSize, FrameSize), Scale * HotX, Scale * HotY);
    }
    return Frames;
}

void TMouseCursorController::loadCursor(int Type, const QString& File, int HotX, int HotY, int FramesPerSecond)
{
    TCursorEntry& Entry = m_Cursors[Type];
    Entry.FramesPerSecond = FramesPerSecond;
    Entry.Frames = loadCursorFrames(File, HotX, HotY, FramesPerSecond,
                                    m_pClientOptions->getBoolOption(norva::config::EClientOption::mouseBigCursor));
}

void TMouseCursorController::setSystemCursor(int Type, Qt::CursorShape Shape)
{
    TCursorEntry& Entry = m_Cursors[Type];
    Entry.FramesPerSecond = 0;
    Entry.Frames = {QCursor(Shape)};
}

void TMouseCursorController::copyCursor(int Target, int Source)
{
    m_Cursors[Target] = m_Cursors.value(Source);
}

void TMouseCursorController::onOptionsChanged()
{
    // The pictures change: the next update installs the cursor again.
    m_InstalledCursor = {-1, 0};
    if (m_pClientOptions->getBoolOption(norva::config::EClientOption::mouseSystemCursor))
    {
        for (const TCursorFile& Cursor : BaseCursors)
        {
            setSystemCursor(Cursor.Type, Cursor.SystemShape);
        }
        for (const TCursorFile& Cursor : ActionCursors)
        {
            if (copiesDefaultAsSystemCursor(Cursor.Type))
            {
                copyCursor(Cursor.Type, CursorDefault);
            }
            else
            {
                setSystemCursor(Cursor.Type, Cursor.SystemShape);
            }
        }
        return;
    }
    for (const TCursorFile& Cursor : BaseCursors)
    {
        loadCursor(Cursor.Type, QString::fromLatin1(Cursor.File), Cursor.HotX, Cursor.HotY, 0);
    }
    const bool Animated = m_pClientOptions->getBoolOption(norva::config::EClientOption::mouseAnimatedCursor);
    for (const TCursorFile& Cursor : ActionCursors)
    {
        if (Animated)
        {
            loadCursor(Cursor.Type, QString::fromLatin1(Cursor.File), 0, 0, Cursor.FramesPerSecond);
        }
        else
        {
            copyCursor(Cursor.Type, CursorDefault);
        }
    }
}

} // namespace norva::gamewindow

#include "moc_mousecursorcontroller.cpp"
