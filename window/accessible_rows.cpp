/*
 * Ties a row's label and boxes together through dynamic properties and answers Qt's accessibility
 * queries from them. setAccessibleRow stores the properties, then drops interfaces Qt had cached;
 * the next query reaches rowFactory, which reads the properties and picks one of the two interface
 * classes. Neither class keeps state of its own: answers come from the widget at the moment of
 * asking. The properties must be set before the interfaces are dropped, because the factory
 * declines a widget without them.
 */
#include "accessible_rows.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>

namespace {

// Where a row's label and boxes find each other; dynamic properties live and die with the widgets.
constexpr char rowLabelProperty[] = "pellowindRowLabel";
constexpr char rowBoxesProperty[] = "pellowindRowBoxes";

QLabel *rowLabel(const QObject *box)
{
    // An unset property is an invalid QVariant, which value() turns into null, so a box outside a
    // row has no label.
    return qobject_cast<QLabel *>(box->property(rowLabelProperty).value<QObject *>());
}

QList<QObject *> rowBoxes(const QObject *label)
{
    // Empty for a label without the property, which rowFactory takes as "not a row label".
    return label->property(rowBoxesProperty).value<QList<QObject *>>();
}

using Relations = QList<QPair<QAccessibleInterface *, QAccessible::Relation>>;

// A read-only line edit, as Qt's own interface for line edits shows one, with its row label.
class ReadOnlyBoxAccessible final : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit ReadOnlyBoxAccessible(QLineEdit *box)
        : QAccessibleWidget(box, QAccessible::EditableText)
    {
    }

    // The cast holds because the constructor accepts nothing but a QLineEdit.
    QLineEdit *box() const { return static_cast<QLineEdit *>(widget()); }

    QString text(QAccessible::Text type) const override
    {
        if (type == QAccessible::Value)
            return box()->text();
        return QAccessibleWidget::text(type);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        // Set without asking the box: rowFactory checked isReadOnly() before making this
        // interface.
        state.readOnly = true;
        state.selectableText = true;
        return state;
    }

    Relations relations(QAccessible::Relation match) const override
    {
        Relations relations = QAccessibleWidget::relations(match);
        // `match` is a mask of wanted relations. The flag names the other object's part: the label
        // is the Label of this box.
        if (match & QAccessible::Label) {
            if (QLabel *label = rowLabel(box()))
                relations.append(
                    { QAccessible::queryAccessibleInterface(label), QAccessible::Label });
        }
        return relations;
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // The caller gets a void pointer, so the cast must come first: with two base classes, the
        // text interface lies at another address than `this`.
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    void selection(int selectionIndex, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = 0;
        // A line edit has at most one selection, index 0. The end is exclusive: start 2 and length
        // 3 give 2 and 5.
        if (selectionIndex == 0 && box()->hasSelectedText()) {
            *startOffset = box()->selectionStart();
            *endOffset = *startOffset + box()->selectionLength();
        }
    }

    int selectionCount() const override { return box()->hasSelectedText() ? 1 : 0; }

    void addSelection(int startOffset, int endOffset) override
    {
        // There is no second selection to add, so the new range replaces the current one.
        setSelection(0, startOffset, endOffset);
    }

    void removeSelection(int selectionIndex) override
    {
        if (selectionIndex == 0)
            box()->deselect();
    }

    void setSelection(int selectionIndex, int startOffset, int endOffset) override
    {
        // Offsets become start and length: 2 to 5 is setSelection(2, 3).
        if (selectionIndex == 0)
            box()->setSelection(startOffset, endOffset - startOffset);
    }

    int cursorPosition() const override { return box()->cursorPosition(); }

    void setCursorPosition(int position) override { box()->setCursorPosition(position); }

    QString text(int startOffset, int endOffset) const override
    {
        // A reversed range must stop here: 4 to 3 would give mid() the length -1, which means the
        // whole rest of the text.
        if (startOffset > endOffset)
            return {};
        return box()->text().mid(startOffset, endOffset - startOffset);
    }

    int characterCount() const override { return int(box()->text().size()); }

    // The text's origin follows from the caret, whose rectangle Qt gives with the scrolling
    // applied; each character then lies where the text before it ends.
    QRect characterRect(int offset) const override
    {
        const QString text = box()->text();
        if (offset < 0 || offset >= text.size())
            return {};
        const QFontMetrics metrics(box()->font());
        const QRect caret = box()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        // With the caret at x 50 and 30 pixels of text before it, the text starts at 20; a
        // character with 12 pixels before it then starts at 32.
        const int origin =
            caret.center().x() - metrics.horizontalAdvance(text.left(box()->cursorPosition()));
        const QRect character(origin + metrics.horizontalAdvance(text.left(offset)),
            caret.center().y() - metrics.height() / 2,
            metrics.horizontalAdvance(text.mid(offset, 1)), metrics.height());
        // Accessibility clients expect screen coordinates, while the caret rectangle is in the
        // box's own.
        return QRect(box()->mapToGlobal(character.topLeft()), character.size());
    }

    int offsetAtPoint(const QPoint &point) const override
    {
        const QPoint local = box()->mapFromGlobal(point);
        // cursorPositionAt would also give a position for a point beside the box, so that case is
        // told apart first.
        if (!box()->rect().contains(local))
            return -1;
        return box()->cursorPositionAt(local);
    }

    // Moving the caret to each end scrolls the box so that both show, the start last.
    void scrollToSubstring(int startIndex, int endIndex) override
    {
        box()->setCursorPosition(endIndex);
        box()->setCursorPosition(startIndex);
    }

    QString attributes(int offset, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = offset;
        return {};
    }
};

// A row label: static text that labels every box of its row.
class RowLabelAccessible final : public QAccessibleWidget
{
public:
    explicit RowLabelAccessible(QLabel *label)
        : QAccessibleWidget(label, QAccessible::StaticText)
    {
    }

    QString text(QAccessible::Text type) const override
    {
        const auto *label = static_cast<QLabel *>(widget());
        // A name set with setAccessibleName wins over the visible text.
        if (type == QAccessible::Name && label->accessibleName().isEmpty())
            return label->text();
        return QAccessibleWidget::text(type);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        return state;
    }

    Relations relations(QAccessible::Relation match) const override
    {
        Relations relations = QAccessibleWidget::relations(match);
        if (match & QAccessible::Labelled) {
            // The counterpart of the box's Label relation: a row of two boxes adds two Labelled
            // entries.
            for (QObject *box : rowBoxes(widget())) {
                if (box)
                    relations.append(
                        { QAccessible::queryAccessibleInterface(box), QAccessible::Labelled });
            }
        }
        return relations;
    }
};

// Qt asks with the object's class name and then those of its base classes, so the casts below fit
// the name. Null leaves the widget to Qt's other factories, as for an editable box.
QAccessibleInterface *rowFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String("QLineEdit")) {
        auto *box = static_cast<QLineEdit *>(object);
        if (box->isReadOnly() && rowLabel(box))
            return new ReadOnlyBoxAccessible(box);
    } else if (className == QLatin1String("QLabel") && !rowBoxes(object).isEmpty()) {
        return new RowLabelAccessible(static_cast<QLabel *>(object));
    }
    return nullptr;
}

// Qt makes interfaces while the form is built (its widgets announce changes as they are set up),
// before the row is set; such an interface is dropped, so the next question gets ours.
void forgetInterface(QObject *object)
{
    // The query makes an interface if none is cached, by now through rowFactory; the casts keep
    // one that is already ours.
    QAccessibleInterface *interface = QAccessible::queryAccessibleInterface(object);
    if (interface && !dynamic_cast<ReadOnlyBoxAccessible *>(interface)
        && !dynamic_cast<RowLabelAccessible *>(interface))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(interface));
}

} // namespace

void setAccessibleRow(QLabel *label, std::initializer_list<QLineEdit *> boxes)
{
    // A local static is initialised once, so the first row installs the factory for all later
    // ones.
    static const bool installed = [] {
        QAccessible::installFactory(rowFactory);
        return true;
    }();
    Q_UNUSED(installed);

    QList<QObject *> boxObjects;
    for (QLineEdit *box : boxes) {
        box->setProperty(rowLabelProperty, QVariant::fromValue<QObject *>(label));
        boxObjects.append(box);
    }
    label->setProperty(rowBoxesProperty, QVariant::fromValue(boxObjects));
    forgetInterface(label);
    for (QLineEdit *box : boxes) {
        // An editable box keeps Qt's interface, which rowFactory would not replace anyway. Boxes
        // must therefore be made read-only before this call.
        if (box->isReadOnly())
            forgetInterface(box);
    }
}
