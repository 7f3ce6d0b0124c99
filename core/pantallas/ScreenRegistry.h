#pragma once
// The one opener of screens: each screen exists once per run. The first opening creates it (its
// constructor builds the controls and connects the handlers), puts it in the main window's MDI area
// and runs its load(); every opening then shows it, centres it with CenterForm and brings it to the
// front. An open screen is not loaded again.

#include "core/pantallas/Screen.h"

#include <QByteArray>
#include <QList>
#include <QPointer>
#include <typeinfo>
#include <utility>
#include <vector>

#include <QMdiArea>

class ScreenRegistry {
public:
    static ScreenRegistry& instance();

    // Without an area, screens open as top-level windows (tests of a single screen).
    void setArea(QMdiArea* area) { area_ = area; }
    QMdiArea* area() const { return area_; }

    // The screen, or nullptr when its Load closed it again.
    template <class T>
    T* open()
    {
        if (T* s = find<T>()) {
            present(s);
            return s;
        }
        T* s = new T();
        adopt(typeid(T).name(), s);
        s->load();
        // A Load that unloaded its own screen leaves nothing to show.
        if (lookup(typeid(T).name()) != s) return nullptr;
        present(s);
        return s;
    }

    // nullptr when not open, or once its closing has begun.
    template <class T>
    T* find() const
    {
        return static_cast<T*>(lookup(typeid(T).name()));
    }

    // Every open screen's Unload, in the order they were opened (the main window's exit).
    void closeAll();
    QList<Screen*> openScreens() const;
    void forget(Screen* s);

private:
    Screen* lookup(const char* key) const;
    void adopt(const char* key, Screen* s);
    void present(Screen* s);
    QPointer<QMdiArea> area_;
    std::vector<std::pair<QByteArray, QPointer<Screen>>> screens_;
};
