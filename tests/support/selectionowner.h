// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#pragma once

#include <QApplication>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <QTest>

// Another program that owns the X clipboard and the selection, both holding one text: a
// copy of the test executable started with an option that main() hands to
// runSelectionOwnerIfAsked. Killed when this goes.
class SelectionOwner
{
public:
    SelectionOwner() = default;
    ~SelectionOwner();
    Q_DISABLE_COPY(SelectionOwner)

    // True once the other program owns both.
    bool start(const QString &text);
    // Stops it (SIGSTOP): it keeps the clipboard and the selection and never answers a
    // request for them again.
    bool hang();

private:
    QTemporaryDir m_folder;
    QProcess m_process;
};

// Called first in main() of a test that uses SelectionOwner: when this process was started
// as the owner, runs it and returns its exit status; otherwise returns -1.
int runSelectionOwnerIfAsked(int argc, char **argv);

// main() of a test that uses SelectionOwner: the owner side when asked, else the tests
// of TestObject, with its initMain() before the QApplication as QTEST_MAIN does.
#define RDZ_QTEST_MAIN_WITH_SELECTION_OWNER(TestObject)                                            \
    int main(int argc, char **argv)                                                                \
    {                                                                                              \
        if (const int owner = runSelectionOwnerIfAsked(argc, argv); owner >= 0)                    \
            return owner;                                                                          \
        QT_PREPEND_NAMESPACE(QTest::Internal::callInitMain)<TestObject>();                         \
        QApplication app(argc, argv);                                                              \
        TestObject test;                                                                           \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
