#include "core/pantallas/ScreenRegistry.h"

#include "core/pantallas/CenterForm.h"
#include "core/servicios/Mensajes.h"
#include "platform/widgets/Twips.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <algorithm>

ScreenRegistry& ScreenRegistry::instance()
{
    static ScreenRegistry r;
    return r;
}

Screen* ScreenRegistry::lookup(const char* key) const
{
    // The pointer is tested too, because a QPointer turns null by itself when its screen is
    // destroyed.
    for (const auto& [k, s] : screens_)
        if (k == key && s) return s;
    return nullptr;
}

void ScreenRegistry::adopt(const char* key, Screen* s)
{
    screens_.emplace_back(QByteArray(key), s);
    s->setFixedSize(widgets::twips(s->sizeTw().width()), widgets::twips(s->sizeTw().height()));
    if (area_) {
        // Fixed border, close box only: no minimise, maximise or resize.
        auto* sub = new QMdiSubWindow(nullptr, Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
        sub->setWidget(s);
        // The frame draws its own icon, the toolkit's unless it is given one.
        sub->setWindowIcon(s->windowIcon());
        sub->setAttribute(Qt::WA_DeleteOnClose);
        sub->setObjectName(s->objectName().isEmpty() ? QString::fromLatin1(key) : s->objectName());
        area_->addSubWindow(sub);
    } else {
        s->setAttribute(Qt::WA_DeleteOnClose);
        s->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    }
}

void ScreenRegistry::present(Screen* s)
{
    if (QMdiSubWindow* sub = s->subWindow()) {
        // Shown first: the area places a newly shown sub-window itself, which must not win.
        sub->show();
        s->show();
        // Differing limits mean the outer size is not fixed yet, so later openings skip this step.
        if (sub->minimumSize() != sub->maximumSize()) {
            // The frame's margins are known once it is shown: fix the outer size around the screen.
            sub->adjustSize();
            sub->setFixedSize(sub->size());
        }
        // Centred after the size is fixed, since the position depends on it.
        CenterForm(s);
        sub->raise();
        if (area_) area_->setActiveSubWindow(sub);
    } else {
        s->show();
        CenterForm(s);
        s->raise();
        s->activateWindow();
    }
}

void ScreenRegistry::closeAll()
{
    // Works on a copy, as each close erases an entry from screens_.
    const QList<Screen*> open = openScreens();
    for (Screen* s : open) s->closeScreen();
}

QList<Screen*> ScreenRegistry::openScreens() const
{
    QList<Screen*> r;
    for (const auto& [k, s] : screens_)
        if (s) r.append(s);
    return r;
}

void ScreenRegistry::forget(Screen* s)
{
    // Also drops entries whose screen is already gone.
    screens_.erase(std::remove_if(screens_.begin(), screens_.end(),
                                  [s](const auto& e) { return !e.second || e.second == s; }),
                   screens_.end());
}
