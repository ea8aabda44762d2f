#pragma once
#include <QColor>
#include <QObject>
#include <QString>
#include <QVector>
#include <optional>

namespace panel {

// The content of one window control as the logic sees it: its text, whether
// it is shown and its text colour. The window binds a widget to it; tests read
// it directly. Setting a value that is already there signals nothing.
class Field : public QObject {
    Q_OBJECT
public:
    explicit Field(QString text = {}, QObject* parent = nullptr);

    QString text() const { return text_; }
    void setText(const QString& text);
    bool isVisible() const { return visible_; }
    void setVisible(bool visible);
    QColor color() const { return color_; }
    void setColor(const QColor& color);

signals:
    void textChanged(const QString& text);
    void visibleChanged(bool visible);
    void colorChanged(const QColor& color);

private:
    QString text_;
    bool visible_ = true;
    QColor color_ = Qt::black;
};

// A rich text box: the whole text, and ranges of it set to a weight and a
// colour. append() adds at the end without resetting what is there. What the
// operator types or deletes in the box comes back through setEditedText, so
// the text is always what the box holds.
class RichField : public QObject {
    Q_OBJECT
public:
    struct Format {
        int start;
        int length;
        std::optional<bool> bold;
        std::optional<QColor> color;
        bool operator==(const Format&) const = default;
    };

    using QObject::QObject;
    QString text() const { return text_; }
    const QVector<Format>& formats() const { return formats_; }
    void setText(const QString& text);
    void append(const QString& text);
    void format(int start, int length, std::optional<bool> bold, std::optional<QColor> color);
    void clear() { setText({}); }
    // The box's text after the operator edited it. The box already shows it,
    // with the formatting it keeps, so this tells the box nothing: it is not
    // reset and the formats stay listed as they were made.
    void setEditedText(const QString& text);

signals:
    void reset();                          // text replaced; formats cleared
    void edited(const QString& text);      // the operator changed the text in the box
    void appended(const QString& text);
    void formatted(const Format& format);

private:
    QString text_;
    QVector<Format> formats_;
};

}  // namespace panel
