#pragma once
// A banded report definition: sections with named controls and hooks, filled by a data source.
// A layout subclasses Report, builds its bands in its constructor and keeps its totals as members.
// Controls keep what code last wrote into them from one band instance to the next.

#include "platform/dao/Dao.h"
#include "platform/report/Document.h"
#include "platform/report/Geometry.h"
#include "platform/report/Style.h"

#include <QColor>
#include <QHash>
#include <QImage>
#include <QRect>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

namespace report {

class Report;

class Control {
public:
    enum class Kind { Label, Field, Shape, Line, Image, RichText, SubReport };

    Control(Kind kind, const QString& name, const QRect& rect);
    ~Control();

    Kind kind() const { return kind_; }
    const QString& name() const { return name_; }

    QRect rect;  // within its band, x from the printable area's left; a Line runs from topLeft() to bottomRight()
    bool visible = true;
    // Keeps its distance from the band's bottom edge when the band grows (a rule under a row).
    bool followsBottom = false;
    TextStyle style;

    // Label and Field. Written text prints as written; a written value and a bound value print
    // under the output format (a text value as written, Null empty).
    void setText(const QString& text) { value_ = dao::Value(text); }
    void setValue(const dao::Value& value) { value_ = value; }
    const dao::Value& value() const { return value_; }
    QString text() const;  // as it prints
    QString dataField;     // Field: bound column ("" = unbound)
    QString format;        // Field: output format

    // Shape: fill and border (an invalid colour draws none); Line: colour and width in stroke.
    QColor fill, stroke = Qt::black;
    Twips strokeWidth = 15, radius = 0;

    QImage image;  // Image, scaled into rect keeping its proportions

    // RichText: plain text with merge fields "[!NAME]" replaced as they are set; line breaks kept.
    QString templateText;
    void replaceField(const QString& name, const QString& value) { merge_[name] = value; }
    QString mergedText() const;

    // SubReport: the child report laid out inside rect.
    void setReport(std::unique_ptr<Report> child);
    Report* report() const { return child_.get(); }

private:
    Kind kind_;
    QString name_;
    dao::Value value_;
    QHash<QString, QString> merge_;
    std::unique_ptr<Report> child_;
};

class Band;

// What a hook sees: its report, its band, the current record (nullptr without a data source or before
// the first row) and the current page number from 1.
struct BandContext {
    Report& report;
    Band& band;
    dao::Recordset* row;
    int page;
};

using Hook = std::function<void(const BandContext&)>;

class Band {
public:
    Band(Section section, Twips height) : section(section), height(height) {}

    const Section section;
    Twips height;
    bool canGrow = false;       // wrapped texts and rich text may make the band taller
    bool newPageAfter = false;  // the next band starts a new page (none after the last one)
    QColor background;          // invalid: none
    QString groupField;         // GroupHeader1: a new group when its value changes; "" = whole report
    bool repeatOnEachPage = false;  // GroupHeader1: printed again at the top of a continued page

    Hook onFormat, onBeforePrint;
    // Origin texts of the hooks' own error trap; empty means no trap (the fault is the opener's).
    QString formatOrigin, beforePrintOrigin;

    Control& label(const QString& name, const QRect& r, const QString& caption, const TextStyle& s = {});
    Control& field(const QString& name, const QRect& r, const QString& dataField = {},
                   const QString& format = {}, const TextStyle& s = {});
    Control& shape(const QString& name, const QRect& r, const QColor& fill, const QColor& stroke = {},
                   Twips radius = 0);
    Control& line(const QString& name, QPoint from, QPoint to, Twips width = 15, const QColor& color = Qt::black);
    Control& image(const QString& name, const QRect& r, const QImage& img);
    Control& richText(const QString& name, const QRect& r, const QString& templateText, const TextStyle& s = {});
    Control& subReport(const QString& name, const QRect& r);

    // The named control; a missing name throws std::out_of_range naming it.
    Control& operator[](const QString& name) const;
    Control* find(const QString& name) const;
    const std::vector<std::unique_ptr<Control>>& controls() const { return controls_; }

private:
    Control& add(std::unique_ptr<Control> c);
    std::vector<std::unique_ptr<Control>> controls_;
};

class Report {
public:
    Report();
    virtual ~Report();
    Report(const Report&) = delete;
    Report& operator=(const Report&) = delete;

    QString caption;  // the preview window's title
    QString jobName;  // the print job's and the proposed PDF's name when there is no caption
    PageSetup page;

    std::function<void(Report&)> onReportStart;
    QString reportStartOrigin;

    // One band per section; adding a section twice throws std::logic_error.
    Band& addBand(Section section, Twips height);
    Band* band(Section section) const;
    Band& section(Section section) const;  // throws std::out_of_range when absent
    // A control of any band by name (the opener's view); throws std::out_of_range naming it.
    Control& control(const QString& name) const;
    Control* findControl(const QString& name) const;

    // The data source (the old DAODataControl1.Recordset); none: the report runs one pass.
    void setData(std::unique_ptr<dao::Recordset> rows) { data_ = std::move(rows); }
    dao::Recordset* data() const { return data_.get(); }

private:
    std::vector<std::unique_ptr<Band>> bands_;
    std::unique_ptr<dao::Recordset> data_;
};

}  // namespace report
