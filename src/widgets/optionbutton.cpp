// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#include "widgets/optionbutton.h"

#include <QAccessibleWidget>

namespace {

// An option button with the control that asks its question as its label.
class OptionAccessible : public QAccessibleWidget
{
public:
    explicit OptionAccessible(OptionButton *option)
        : QAccessibleWidget(option, QAccessible::RadioButton)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty())
            return option()->text().remove(u'&');
        return QAccessibleWidget::text(kind);
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = option()->isChecked();
        return state;
    }
    QStringList actionNames() const override
    {
        return QStringList{toggleAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString &action) override
    {
        if (action == toggleAction() || action == pressAction())
            option()->click();
        else
            QAccessibleWidget::doAction(action);
    }
    QList<QPair<QAccessibleInterface *, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override
    {
        auto relations = QAccessibleWidget::relations(match);
        if ((match & QAccessible::Label) && option()->question()) {
            if (QAccessibleInterface *question =
                    QAccessible::queryAccessibleInterface(option()->question()))
                relations.append({question, QAccessible::Label});
        }
        return relations;
    }

private:
    OptionButton *option() const { return static_cast<OptionButton *>(widget()); }
};

QAccessibleInterface *optionInterface(const QString &className, QObject *object)
{
    // Asked for with the class's own name only while that part of the object lives, never
    // during its destruction.
    if (className == QLatin1String("OptionButton"))
        return new OptionAccessible(static_cast<OptionButton *>(object));
    return nullptr;
}

} // namespace

OptionButton::OptionButton(const QString &caption, QWidget *parent) : QRadioButton(parent)
{
    // Qt keeps the first interface made for a widget, so the factory is in place before the
    // first option is built.
    static const bool readWithQuestion = [] {
        QAccessible::installFactory(optionInterface);
        return true;
    }();
    Q_UNUSED(readWithQuestion);
    setText(caption);
}

void OptionButton::setQuestion(QWidget *question)
{
    m_question = question;
}

bool OptionButton::hitButton(const QPoint &position) const
{
    return rect().contains(position);
}
