// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#pragma once

#include "design/design.h"

#include <QWidget>

#include <memory>

class RandomSource;
class OfferPair;
class QAction;
class QMenuBar;

// The welcome window: introduces the test, starts it, and carries the menus and
// links to the maker's website.
class WelcomeWindow : public QWidget
{
    Q_OBJECT
public:
    // Creates the window hidden. It deletes itself on close.
    explicit WelcomeWindow(QWidget *parent = nullptr);
    ~WelcomeWindow() override;

    // The offer rotation: brings one of the two overlapping offer captions to the
    // front. Start-up runs it once per program run, before the first show.
    void rotateOffers(RandomSource &random);
    // The rotation's draw from a random number in [0, 1): 1..7, from the
    // single-precision value random * 6 + 1 rounded half to even.
    static int offerDraw(double random);

    // Where its controls stand.
    static const Design::Window &design();

Q_SIGNALS:
    // "Test Yourself Now".
    void testRequested();
    void aboutRequested();
    // The window closed, however it was asked to (Exit, the close box, the program).
    void closed();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildClient();
    void buildTitle(QWidget *client);
    void buildDescription(QWidget *client);
    void buildOfferBand(QWidget *client);
    QMenuBar *buildMenus();

    std::unique_ptr<OfferPair> m_offers;
    QAction *m_exit = nullptr;
};
