#include "modalcloser.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

ModalCloser::ModalCloser(std::function<void(QWidget *)> action) : m_action(std::move(action))
{
    m_timer.setInterval(10);
    QObject::connect(&m_timer, &QTimer::timeout, [this] { poll(); });
    m_timer.start();
}

ModalCloser::~ModalCloser()
{
    // Boxes open from a queued call: give one asked for a moment to come up.
    const bool seen = m_seen || QTest::qWaitFor([this] { return m_seen; }, 5000);
    m_timer.stop();
    if (!seen)
        QTest::qFail("expected a modal dialog, but none appeared", __FILE__, __LINE__);
}

void ModalCloser::poll()
{
    QWidget *dialog = QApplication::activeModalWidget();
    if (!dialog || !dialog->isVisible())
        return;
    m_timer.stop();
    m_seen = true;
    m_title = dialog->windowTitle();
    if (auto *box = qobject_cast<QMessageBox *>(dialog))
        m_text = box->text();
    m_action(dialog);
}

std::function<void(QWidget *)> ModalCloser::press(int standardButton)
{
    return [standardButton](QWidget *dialog) {
        if (auto *box = qobject_cast<QMessageBox *>(dialog)) {
            QAbstractButton *button =
                box->button(static_cast<QMessageBox::StandardButton>(standardButton));
            if (!button)
                button = box->defaultButton();
            if (button) {
                button->click();
                return;
            }
        }
        dialog->close();
    };
}
