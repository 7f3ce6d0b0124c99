#pragma once
// A screen of the program: one instance per run, shown as a child window of the main window.
// The derived class builds its controls with their design values, then connects its handlers, both
// in its constructor; ScreenRegistry::open then runs load() once. From then on a value set in code
// runs its handler as the operator's change does. Every screen carries the program's icon and shows
// its disabled texts in the house grey.

#include <QList>
#include <QSize>
#include <QString>
#include <QWidget>
#include <utility>

class QMdiSubWindow;

class Screen : public QWidget {
    Q_OBJECT
public:
    explicit Screen(QWidget* parent = nullptr);

    // The screen's Load; traps and reports its own faults.
    virtual void load() {}

    // The design's window size in twips. It measures the inside of the window, where the controls
    // are placed (their design places reach down to it); the frame and title bar come on top.
    void setSizeTw(int width, int height) { sizeTw_ = QSize(width, height); }
    QSize sizeTw() const { return sizeTw_; }
    QMdiSubWindow* subWindow() const;

    // The screen's controls in their design order, which LimpiarCampos and the other routines follow.
    const QList<QWidget*>& controls() const { return controls_; }

    // "Unload Me": closes the window, which runs unload().
    void closeScreen();

protected:
    // The screen's Unload.
    virtual void unload() {}
    void closeEvent(QCloseEvent* e) override;

    // Creates a named control (objectName = name) on `parent` and registers it in the control order.
    template <class T, class... A>
    T* make(const QString& name, QWidget* parent, A&&... args)
    {
        T* w = new T(std::forward<A>(args)..., parent ? parent : this);
        w->setObjectName(name);
        addControl(w);
        return w;
    }
    template <class T>
    T* make(const QString& name)
    {
        return make<T>(name, nullptr);
    }
    // Registers a control in the control order; a date box's refusals are told with MsgE.
    void addControl(QWidget* w);

private:
    QList<QWidget*> controls_;
    QSize sizeTw_{6000, 4000};
    bool unloaded_ = false;
};
