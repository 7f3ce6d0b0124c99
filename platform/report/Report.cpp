/*
 * Builds and searches the definition of a report: a report owns its bands and a band owns its
 * controls. The builder methods each create a control, fill in what its kind needs and pass it to
 * one common step that refuses duplicate names. Lookups come in pairs, one returning null for a
 * missing name or section and one throwing. Lists are searched in the order things were added.
 */
#include "platform/report/Report.h"

#include "platform/report/Format.h"

#include <stdexcept>

namespace report {

Control::Control(Kind kind, const QString& name, const QRect& rect) : rect(rect), kind_(kind), name_(name) {}
// Defined here because a control owns a child Report, which the header has only declared at the
// point where Control is defined.
Control::~Control() = default;

// The format is applied at each call, so changing the value or the format later changes the
// printed text, and an unknown format assigned directly to the member throws here.
QString Control::text() const { return formatValue(value_, format); }

QString Control::mergedText() const
{
    // Works on a copy, so the template keeps its fields and can be merged again with new values
    // for the next record. With NOMBRE set to Ana, "Sr. [!NOMBRE]" gives "Sr. Ana"; a field with
    // no value set stays in the text as typed.
    QString out = templateText;
    for (auto it = merge_.begin(); it != merge_.end(); ++it)
        out.replace(QStringLiteral("[!") + it.key() + QStringLiteral("]"), it.value());
    return out;
}

void Control::setReport(std::unique_ptr<Report> child) { child_ = std::move(child); }

Control& Band::add(std::unique_ptr<Control> c)
{
    // Names are unique within one band only. An empty name counts as a name too, so a second
    // unnamed control throws.
    if (find(c->name())) throw std::logic_error("control added twice: " + c->name().toStdString());
    controls_.push_back(std::move(c));
    // The reference stays valid as more controls are added, since the vector moves the pointers
    // and not the controls.
    return *controls_.back();
}

Control& Band::label(const QString& name, const QRect& r, const QString& caption, const TextStyle& s)
{
    auto c = std::make_unique<Control>(Control::Kind::Label, name, r);
    c->setText(caption);
    c->style = s;
    return add(std::move(c));
}

Control& Band::field(const QString& name, const QRect& r, const QString& dataField, const QString& format,
                     const TextStyle& s)
{
    // Checked while the layout is being built, so a mistyped format fails at once and not when the
    // first value prints.
    if (!isKnownFormat(format)) throw std::invalid_argument("unknown output format: " + format.toStdString());
    auto c = std::make_unique<Control>(Control::Kind::Field, name, r);
    c->dataField = dataField;
    c->format = format;
    c->style = s;
    return add(std::move(c));
}

Control& Band::shape(const QString& name, const QRect& r, const QColor& fill, const QColor& stroke, Twips radius)
{
    auto c = std::make_unique<Control>(Control::Kind::Shape, name, r);
    c->fill = fill;
    c->stroke = stroke;
    c->radius = radius;
    return add(std::move(c));
}

Control& Band::line(const QString& name, QPoint from, QPoint to, Twips width, const QColor& color)
{
    // The corners store the two end points exactly, even when the line runs up or to the left; the
    // rectangle is then not normalized, so its width or height may be negative.
    auto c = std::make_unique<Control>(Control::Kind::Line, name, QRect(from, to));
    c->strokeWidth = width;
    c->stroke = color;
    return add(std::move(c));
}

Control& Band::image(const QString& name, const QRect& r, const QImage& img)
{
    auto c = std::make_unique<Control>(Control::Kind::Image, name, r);
    c->image = img;
    return add(std::move(c));
}

Control& Band::richText(const QString& name, const QRect& r, const QString& templateText, const TextStyle& s)
{
    auto c = std::make_unique<Control>(Control::Kind::RichText, name, r);
    c->templateText = templateText;
    c->style = s;
    // Overrides whatever wrap setting the caller's style carries.
    c->style.wrap = true;
    return add(std::move(c));
}

Control& Band::subReport(const QString& name, const QRect& r)
{
    // The control starts without a child; report() returns null until setReport is called.
    return add(std::make_unique<Control>(Control::Kind::SubReport, name, r));
}

Control* Band::find(const QString& name) const
{
    for (const auto& c : controls_)
        if (c->name() == name) return c.get();
    return nullptr;
}

Control& Band::operator[](const QString& name) const
{
    if (Control* c = find(name)) return *c;
    throw std::out_of_range("no control " + name.toStdString() + " in " + sectionName(section).toStdString());
}

Report::Report() = default;
Report::~Report() = default;

Band& Report::addBand(Section s, Twips height)
{
    if (band(s)) throw std::logic_error("section added twice: " + sectionName(s).toStdString());
    // Bands are held by pointer, so references returned earlier survive later additions.
    bands_.push_back(std::make_unique<Band>(s, height));
    return *bands_.back();
}

Band* Report::band(Section s) const
{
    for (const auto& b : bands_)
        if (b->section == s) return b.get();
    return nullptr;
}

Band& Report::section(Section s) const
{
    if (Band* b = band(s)) return *b;
    throw std::out_of_range("no section " + sectionName(s).toStdString());
}

Control* Report::findControl(const QString& name) const
{
    // The same name may exist in several bands; the band added first wins. To reach another one,
    // go through its section.
    for (const auto& b : bands_)
        if (Control* c = b->find(name)) return c;
    return nullptr;
}

Control& Report::control(const QString& name) const
{
    if (Control* c = findControl(name)) return *c;
    throw std::out_of_range("no control " + name.toStdString() + " in the report");
}

}  // namespace report
