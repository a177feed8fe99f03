// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#pragma once

#include <QPointer>
#include <QRadioButton>

// An option button that takes a click anywhere in its rectangle, not only on its
// indicator and caption, and that is read together with the control asking the
// question it answers.
class OptionButton : public QRadioButton
{
    Q_OBJECT
public:
    explicit OptionButton(const QString &caption, QWidget *parent = nullptr);

    // The control whose text the option answers; assistive technology reads it as the
    // option's label, so the options are announced with their question.
    void setQuestion(QWidget *question);
    QWidget *question() const { return m_question; }

protected:
    bool hitButton(const QPoint &position) const override;

private:
    QPointer<QWidget> m_question;
};
