// Every window of the tour on the class with the longest names, on the common classroom screen,
// a netbook's and the smallest, beside the dock: the whole screen as a person sees it, into the
// folder given for them (too many for docs/).
#include "app/DockBar.h"
#include "docshots/Shots.h"
#include "support/Tour.h"

#include <QDir>

namespace quillon::test {
namespace {

class LongNameShots : public Shots<ProgramFixture>, public testing::WithParamInterface<StopOnScreen> {};

TEST_P(LongNameShots, OnTheScreen)
{
    forms::SetScreenSizeOverride(GetParam().screen);
    WriteLongNamesClass();
    forms::Form& window = Visit(*GetParam().stop);
    settle();
    // The windows it stands on beneath it, then the dock, then the window.
    DockBar& dock = forms::the<DockBar>();
    std::vector<forms::Form*> shown;
    for (forms::Form* form : forms::Registry::instance().openForms()) {
        if (form->visible() && form != &window && form != &dock)
            shown.push_back(form);
    }
    shown.push_back(&dock);
    if (&window != &dock)
        shown.push_back(&window);
    const QSize screen = GetParam().screen;
    const QString file = QStringLiteral("%1-%2x%3.png").arg(QLatin1String(GetParam().stop->window)).arg(screen.width()).arg(screen.height());
    const QString path = QDir(LongNamesFolder()).filePath(file);
    EXPECT_TRUE(ScreenPicture(shown).save(path)) << path.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Tour, LongNameShots, testing::ValuesIn(TourOnThreeScreens()), NameFrom(&StopOnScreen::name));

} // namespace
} // namespace quillon::test
