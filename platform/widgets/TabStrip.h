#pragma once
// Tab strip whose tabs stand for sibling frames: the selected tab's frame shows, the others hide.
// currentChanged is its Click (code and operator).

#include <QList>
#include <QTabBar>

namespace widgets {

class TabStrip : public QTabBar {
    Q_OBJECT
public:
    explicit TabStrip(QWidget* parent = nullptr);

    // A tab and the frame it shows; the frame is a sibling placed by the screen.
    int addTab(const QString& caption, QWidget* frame);
    // Hide all frames, then show the selected one.
    void showSelectedFrame();
    QWidget* visibleFrame() const;
    QWidget* frame(int i) const { return frames_.value(i); }

private:
    QList<QWidget*> frames_;
};

}  // namespace widgets
