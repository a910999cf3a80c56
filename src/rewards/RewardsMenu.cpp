/*
 * Leads from the bank board to the point leaders, the store and the ticket draw. OpenRewardsMenu()
 * ties the menu to the board's current class, and each button asks boardForAction() for that board
 * before opening its window. A null answer means the class is gone and the menu has already closed
 * itself. The opened window is tied to the same board through openOn(), then the menu closes.
 * CloseRewardsOffTheBoard() is the callback that openOn() leaves on the board, so a new set-up
 * closes the windows left behind.
 */
#include "rewards/RewardsMenu.h"

#include "rewards/PointLeaders.h"
#include "rewards/Store.h"
#include "rewards/TicketDraw.h"

namespace quillon {
namespace {

template <class Window>
void closeIfOffTheBoard()
{
    Window* window = forms::find<Window>();
    if (window && !window->board())
        window->Close();
}

} // namespace

RewardsMenu::RewardsMenu() : RewardsWindow(QStringLiteral("RewardsMenu"))
{
    setCaption(QStringLiteral("Rewards Menu"));
    setBorderStyle(forms::BorderStyle::FixedSingle);
    setMinButton(true);
    setStartUpPosition(forms::StartUpPosition::CenterScreen);
    setClientSize(9870, 6285);
    setPicture(design(QStringLiteral("Background")));
    setTeacherName(QStringLiteral("the rewards menu"));

    const struct {
        forms::Image RewardsMenu::*image;
        const char* name;
        int left, top, width, height;
        void (RewardsMenu::*click)();
    } buttons[] = {
        {&RewardsMenu::PointLeadersButton, "PointLeadersButton", 1080, 2040, 5595, 1050, &RewardsMenu::PointLeadersButton_Click},
        {&RewardsMenu::TheStoreButton, "TheStoreButton", 1080, 3240, 5595, 1050, &RewardsMenu::TheStoreButton_Click},
        {&RewardsMenu::TicketDrawButton, "TicketDrawButton", 1080, 4440, 5595, 1050, &RewardsMenu::TicketDrawButton_Click},
        {&RewardsMenu::DoneButton, "DoneButton", 7860, 4800, 1830, 1380, &RewardsMenu::DoneButton_Click},
    };
    for (const auto& b : buttons) {
        // The table holds pointers to members, so each row is bound here to this menu's own image.
        forms::Image& image = this->*b.image;
        image.placeDesigned(*this, QString::fromLatin1(b.name), b.left, b.top, b.width, b.height);
        // The handler is captured by value: the table is local to the constructor and is gone when
        // a click comes.
        image.onClick = [this, click = b.click] { (this->*click)(); };
    }
}

void RewardsMenu::PointLeadersButton_Click()
{
    BankBoard* board = boardForAction();
    if (!board)
        return;
    // Shown again while open, the board keeps the rows it read when it opened.
    PointLeaders* open = forms::find<PointLeaders>();
    // find() is asked before the(), because once the() has created the window it could no longer
    // be told from one already open. Only a new window is tied to the board.
    PointLeaders& leaders = open ? *open : forms::the<PointLeaders>();
    if (!open)
        leaders.openOn(*board);
    leaders.Show();
    leaders.Form_Click();
    // Close() and not backToBoard(): the board stays hidden while the window just opened is in
    // use.
    Close();
}

void RewardsMenu::TheStoreButton_Click()
{
    BankBoard* board = boardForAction();
    if (!board)
        return;
    Hide();
    Store* open = forms::find<Store>();
    Store& store = open ? *open : forms::the<Store>();
    // A store already open keeps its class and its chosen student, as opened() is not run again.
    if (!open)
        store.openOn(*board);
    store.Show();
    Close();
}

void RewardsMenu::TicketDrawButton_Click()
{
    BankBoard* board = boardForAction();
    if (!board)
        return;
    TicketDraw& draw = forms::the<TicketDraw>();
    // Unlike the other two windows, a draw already open is tied to the board again, to match the
    // tickets refilled below.
    draw.openOn(*board);
    draw.Show();
    TicketDrawAddStudent(*board);
    Close();
}

void RewardsMenu::DoneButton_Click()
{
    backToBoard();
}

void RewardsMenu::TicketDrawAddStudent(BankBoard& board)
{
    // A draw opened again starts from a full set: the tickets are replaced, never added to.
    forms::the<TicketDraw>().StudentList.fill(board.bank);
}

void OpenRewardsMenu()
{
    BankBoard* board = forms::find<BankBoard>();
    if (!board)
        return;
    RewardsMenu& menu = forms::the<RewardsMenu>();
    menu.openOn(*board);
    menu.Show();
}

// A window that does not exist is skipped, not created. A further kind of rewards window has to be
// listed here to be closed with its class.
void CloseRewardsOffTheBoard()
{
    closeIfOffTheBoard<RewardsMenu>();
    closeIfOffTheBoard<TicketDraw>();
    closeIfOffTheBoard<PointLeaders>();
    closeIfOffTheBoard<Store>();
}

} // namespace quillon
