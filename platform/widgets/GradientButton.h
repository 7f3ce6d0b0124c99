#pragma once
// The gradient command button: a face colour, a vertical gradient that can be switched off (then the
// face is flat), a caption greyed while disabled and bold while the mouse is over it.

#include <QColor>
#include <QList>
#include <QPushButton>

namespace widgets {

class GradientButton : public QPushButton {
    Q_OBJECT
    Q_PROPERTY(QColor faceColor READ faceColor WRITE setFaceColor)
    Q_PROPERTY(QColor textColor READ textColor WRITE setTextColor)
    Q_PROPERTY(QColor gradientFrom READ gradientFrom WRITE setGradientFrom)
    Q_PROPERTY(QColor gradientTo READ gradientTo WRITE setGradientTo)
    Q_PROPERTY(bool gradientOn READ gradientOn WRITE setGradientOn)
    Q_PROPERTY(bool hoverBold READ hoverBold WRITE setHoverBold)
public:
    enum class Preset { Teal, Green, Blue };
    explicit GradientButton(const QString& caption = {}, QWidget* parent = nullptr);
    GradientButton(const QString& caption, Preset preset, QWidget* parent = nullptr);

    void applyPreset(Preset preset);

    QColor faceColor() const { return face_; }
    void setFaceColor(const QColor& c) { face_ = c; update(); }
    QColor textColor() const { return text_; }
    void setTextColor(const QColor& c) { text_ = c; update(); }
    QColor gradientFrom() const { return from_; }
    void setGradientFrom(const QColor& c) { from_ = c; update(); }
    QColor gradientTo() const { return to_; }
    void setGradientTo(const QColor& c) { to_ = c; update(); }
    bool gradientOn() const { return gradientOn_; }
    void setGradientOn(bool on) { gradientOn_ = on; update(); }
    bool hoverBold() const { return hoverBold_; }
    void setHoverBold(bool on) { hoverBold_ = on; update(); }
    bool hovered() const { return hovered_; }
    // The fill behind the caption's line: the face, or the gradient at the line's top and bottom.
    QList<QColor> captionFill() const;
    // The caption's colour while disabled: the house grey, or where the fill behind the caption's line
    // is too dark or too mid-toned for it, a light grey or black, whichever reads at 3:1.
    QColor disabledTextColor() const;

    // The screens' convention: enabling or disabling a button switches its gradient with it.
    // setEnabled alone keeps the fill (the print buttons while their preview runs).
    void switchOn(bool on)
    {
        setEnabled(on);
        setGradientOn(on);
    }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;

private:
    QColor face_{192, 192, 192};
    QColor text_{255, 255, 255};
    QColor from_{0, 192, 192};
    QColor to_{0, 128, 128};
    bool gradientOn_ = true;
    bool hoverBold_ = true;
    bool hovered_ = false;
};

// A button disabled while its action runs (its fill kept, as a print button's is) and enabled again
// however the action ends.
class DisabledWhileRunning {
public:
    explicit DisabledWhileRunning(GradientButton* button) : button_(button) { button_->setEnabled(false); }
    ~DisabledWhileRunning() { button_->setEnabled(true); }
    DisabledWhileRunning(const DisabledWhileRunning&) = delete;
    DisabledWhileRunning& operator=(const DisabledWhileRunning&) = delete;

private:
    GradientButton* button_;
};

}  // namespace widgets
