// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#pragma once

#include <QMainWindow>

#include <array>

#include "design/design.h"
#include "engine/questionbank.h"

struct TestState;
class OptionButton;
class QLabel;
class QPlainTextEdit;
class QPushButton;

// The question wizard: one question at a time in presentation order, Back and
// Next, and the hand-over to the result after the last answer.
class QuestionWizard : public QMainWindow
{
    Q_OBJECT
public:
    // The caller has already run beginNewTest. The window deletes itself on close.
    explicit QuestionWizard(TestState &test, QWidget *parent = nullptr);

    // The position on screen, 0..53, or 54 once every answer is recorded.
    int currentPosition() const { return m_currentPosition; }

    // The letter that picks the answer, in the user's language ("Y", "N", "M" in English);
    // the digits 1, 2 and 3 pick them in every language.
    static QString answerKey(Answer answer);

    // Where its controls stand.
    static const Design::Window &design();

Q_SIGNALS:
    // Next after the last answer: every answer is recorded and the result can be shown.
    void answersFinished();
    void aboutRequested();
    // The window closed, however it was asked to (the close box, the program).
    void closed();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildBanner(QWidget *client);
    void buildQuestionArea(QWidget *client);
    void buildOffers(QWidget *client);
    void buildMenus();
    void buildAnswerKeys();
    void arrangeTabOrder();

    void next();
    void back();
    void showQuestion(int position);
    void showCounter(int number);
    void describeQuestion();
    void chooseByKey(OptionButton *option);
    void announceQuestion();
    void keepOneTabStop();

    TestState &m_test;
    // The position on screen, 0..53; 54 once every answer is recorded.
    int m_currentPosition = 0;

    QLabel *m_counter = nullptr;
    QPlainTextEdit *m_question = nullptr;
    std::array<OptionButton *, 3> m_options{};
    QPushButton *m_back = nullptr;
    QPushButton *m_next = nullptr;
    QWidget *m_banner = nullptr;
    // The offer in front, last for Tab.
    QWidget *m_offer = nullptr;
};
