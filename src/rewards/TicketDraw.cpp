/*
 * Runs the ticket draw's window: the lights, the sounds and the picking of a winner. A click on
 * the pick button draws from StudentList, shows the name from the board and sets that student's
 * points there to 0. The list is a copy made when the rewards menu opened the draw, so
 * drawWinner() clears the winner's tickets and ResetWinnerPointsTo0() clears the board's count
 * separately. Meanwhile BlipTimer steps through the four colours, with BlipCounter holding the
 * phase between ticks.
 */
#include "rewards/TicketDraw.h"

namespace quillon {
namespace {

const QString kOpeningSound = QStringLiteral("\\SoundEffects\\TicketDraw.WAV");
const QString kApplause = QStringLiteral("\\applause.WAV");
const QString kNoWinnerYet = QStringLiteral("Ticket Draw Winner");

constexpr double kWinnerPoints = 72;
constexpr double kSmallestWinnerPoints = 20;
constexpr int kLightWidth = 615;
constexpr int kLightHeight = 540;

struct Spot {
    int left, top;
};

// The lights round the edges, by colour and index.
constexpr Spot kBlue[] = {{0, 960},     {0, 4800},     {1200, 7320},  {5520, 7320}, {9840, 7320},
                          {11040, 4800}, {11040, 960}, {7920, 0},     {3720, 0},    {840, 0}};
constexpr Spot kYellow[] = {{0, 0},       {0, 3840},     {0, 7320},    {4440, 7320}, {8760, 7320},
                            {11040, 5640}, {11040, 1920}, {8880, 0},   {4680, 0}};
constexpr Spot kRed[] = {{0, 1920},      {0, 5640},     {2280, 7320}, {6600, 7320}, {11040, 7320},
                         {11040, 3840},  {11040, 0},    {6840, 0},    {2760, 0}};
constexpr Spot kPurple[] = {{0, 2880},     {0, 6480},     {3360, 7320}, {7680, 7320}, {11040, 6480},
                            {11040, 2880}, {9960, 0},     {5760, 0},    {1680, 0}};

template <class Lights, std::size_t N>
void placeLights(TicketDraw& draw, Lights& lights, const char* name, const Spot (&spots)[N])
{
    // The table's length must equal the number of lights, so a spot added without its light, or
    // the reverse, stops the build. It also keeps spots[i] inside the table.
    static_assert(N == static_cast<std::size_t>(Lights::size()));
    const Picture picture = draw.design(QString::fromLatin1(name));
    for (int i : lights.indexes()) {
        const Spot& spot = spots[i];
        lights[i].place(draw, QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(i), spot.left, spot.top, kLightWidth,
                        kLightHeight);
        lights[i].setPicture(picture);
    }
}

template <class Lights>
void showLights(Lights& lights, bool shown)
{
    for (forms::Image& light : lights)
        light.setVisible(shown);
}

} // namespace

TicketDraw::TicketDraw() : RewardsWindow(QStringLiteral("TicketDraw"))
{
    setCaption(QStringLiteral("Quillon - Bank - Ticket Draw"));
    setBorderStyle(forms::BorderStyle::FixedSingle);
    setStartUpPosition(forms::StartUpPosition::CenterScreen);
    setClientSize(11685, 7905);
    setPicture(design(QStringLiteral("Background")));
    setTeacherName(QStringLiteral("the ticket draw"));

    PickAWinnerButton.placeDesigned(*this, QStringLiteral("PickAWinnerButton"), 3120, 2520, 5355, 1485);
    PickAWinnerButton.onClick = [this] { PickAWinnerButton_Click(); };
    ExitButton.placeDesigned(*this, QStringLiteral("ExitButton"), 8760, 5760, 1890, 1320);
    ExitButton.onClick = [this] { ExitButton_Click(); };
    TicketDrawWinnerLBL.place(*this, QStringLiteral("TicketDrawWinnerLBL"), 960, 4080, 9855, 1695);
    TicketDrawWinnerLBL.setStyle(forms::WhiteBoldCentred(kWinnerPoints));
    // A long name (the line's own words too) takes a smaller size, so it is seen whole.
    TicketDrawWinnerLBL.setShrinkToFit(kSmallestWinnerPoints);
    TicketDrawWinnerLBL.setCaption(kNoWinnerYet);
    designLights();
    // The interval is in milliseconds, which gives one colour a second.
    BlipTimer.place(*this, QStringLiteral("BlipTimer"), 1000, true);
    BlipTimer.onTimer = [this] { BlipTimer_Timer(); };
}

void TicketDraw::designLights()
{
    placeLights(*this, BlueBlip, "BlueBlip", kBlue);
    placeLights(*this, YellowBlip, "YellowBlip", kYellow);
    placeLights(*this, RedBlip, "RedBlip", kRed);
    placeLights(*this, PurpleBlip, "PurpleBlip", kPurple);
}

void TicketDraw::Form_Load()
{
    BlipTimer.setEnabled(true);
    PlaySoundFile(kOpeningSound);
}

void TicketDraw::PickAWinnerButton_Click()
{
    // Cuts off the opening sound or the last applause before the next winner is shown.
    StopAllSound();
    PickAWinnerNOW();
    // PickAWinnerNOW() closes the window when the board no longer holds its class. Going on would
    // play the applause and start the timer for a closed window.
    if (isClosed())
        return;
    PlaySoundFile(kApplause);
    if (!BlipTimer.enabled())
        BlipTimer.setEnabled(true);
}

void TicketDraw::PickAWinnerNOW()
{
    BankBoard* board = boardForAction();
    if (!board)
        return;
    const std::optional<int> winner = StudentList.drawWinner();
    // With no ticket left the caption and the board stay as they are.
    if (!winner)
        return;
    // The winner is a slot from 1, while the names count from 0: slot 5 reads names[4].
    TicketDrawWinnerLBL.setCaption(board->bank.names[*winner - 1]);
    ResetWinnerPointsTo0(*winner);
}

void TicketDraw::ResetWinnerPointsTo0(int slot)
{
    BankBoard* board = boardForAction();
    if (!board)
        return;
    // Only the winner: a classmate with the same name keeps his or her points.
    board->bank.setPoints(slot - 1, 0);
    // setPoints() takes the index from 0 and this call the slot from 1, so for slot 5 they get 4
    // and 5.
    board->CheckPointNumbers(slot);
}

void TicketDraw::BlipTimer_Timer()
{
    // The text holds the phase shown last: "0" leads to 1, yellow, and "3" to 4, purple, which
    // puts "0" back so that yellow follows.
    const int phase = static_cast<int>(TextToNumber(BlipCounter.text())) + 1;
    BlipCounter.setText(NumberToText(phase));
    // All colours go dark first, so whichever phase comes next lights one colour alone.
    showLights(BlueBlip, false);
    showLights(YellowBlip, false);
    showLights(RedBlip, false);
    showLights(PurpleBlip, false);
    switch (phase) {
    case 1:
        showLights(YellowBlip, true);
        break;
    case 2:
        showLights(BlueBlip, true);
        break;
    case 3:
        showLights(RedBlip, true);
        break;
    case 4:
        showLights(PurpleBlip, true);
        // The next colour comes a full second later.
        BlipTimer.setEnabled(false);
        BlipCounter.setText(QStringLiteral("0"));
        BlipTimer.setEnabled(true);
        break;
    default:
        break;
    }
}

void TicketDraw::ExitButton_Click()
{
    backToBoard();
}

// Reached from both ways out, the Exit button through backToBoard() and the close box through
// Form_QueryUnload(), so neither leaves the lights or a sound running.
void TicketDraw::leaving()
{
    BlipTimer.setEnabled(false);
    StopAllSound();
}

} // namespace quillon
