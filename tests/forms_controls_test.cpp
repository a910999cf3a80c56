// The controls keep their design properties and raise change and click events the way the
// windows rely on.
#include "support/TestProgram.h"

#include <QLabel>

namespace quillon::test {
namespace {

// The two images differ only in their stretch setting, so one test can compare both behaviours.
// The counters go up only through the handlers set in the constructor.
class Sheet : public forms::Form {
public:
    Sheet() : Form(QStringLiteral("Sheet"))
    {
        setClientSize(6000, 6000);
        Name.place(*this, QStringLiteral("Name"), 100, 100, 2000, 300);
        Avatar.place(*this, QStringLiteral("Avatar"), 100, 500);
        Stretched.place(*this, QStringLiteral("Stretched"), 2000, 500, 1500, 1500);
        Stretched.setStretch(true);
        Done.place(*this, QStringLiteral("Done"), 100, 3000, 1200, 400);
        Names.place(*this, QStringLiteral("Names"), 3000, 3000, 2000, 2000);
        Name.onChange = [this] { ++nameChanges; };
        Done.onClick = [this] { ++doneClicks; };
        Names.onClick = [this] { ++listClicks; };
    }
    forms::TextBox Name;
    forms::Image Avatar;
    forms::Image Stretched;
    forms::CheckBox Done;
    forms::ListBox Names;
    int nameChanges = 0, doneClicks = 0, listClicks = 0;
};

class Controls : public ProgramFixture {};

Picture pictureOf(int width, int height)
{
    QPixmap pixmap(width, height);
    pixmap.fill(Qt::red);
    return Picture{pixmap, QStringLiteral("\\Test\\Red.bmp")};
}

TEST_F(Controls, AnImageTakesItsPicturesSizeUnlessStretched)
{
    Sheet& sheet = forms::the<Sheet>();
    sheet.Avatar.setPicture(pictureOf(70, 60));
    // Sizes are in twips, 15 to a pixel: 70 x 15 = 1050 and 60 x 15 = 900. Avatar was placed
    // without a size, so the picture alone decides it.
    EXPECT_EQ(sheet.Avatar.width(), 1050);
    EXPECT_EQ(sheet.Avatar.height(), 900);
    EXPECT_EQ(sheet.Avatar.picture().path, "\\Test\\Red.bmp") << "the path of the picture shown is kept";
    sheet.Stretched.setPicture(pictureOf(70, 60));
    EXPECT_EQ(sheet.Stretched.width(), 1500);
    // The 1500 twips given at placing hold, and 1500 / 15 = 100 pixels, whatever the picture's own
    // 70 x 60.
    EXPECT_EQ(sheet.Stretched.widget()->size(), QSize(100, 100));
}

TEST_F(Controls, ChangeAndClickEventsFireForChangesMadeByCode)
{
    Sheet& sheet = forms::the<Sheet>();
    sheet.Name.setText(QStringLiteral("Ann"));
    sheet.Name.setText(QStringLiteral("Ann"));
    EXPECT_EQ(sheet.nameChanges, 1) << "setting the same text is no change";

    // Setting a check box from code raises its click just as the user's click would. The second
    // call finds the value already 1 and raises nothing.
    sheet.Done.setValue(1);
    sheet.Done.setValue(1);
    EXPECT_EQ(sheet.doneClicks, 1);
    EXPECT_EQ(sheet.Done.value(), 1);

    sheet.Names.addItem(QStringLiteral("Bea"));
    sheet.Names.addItem(QStringLiteral("Al"));
    sheet.Names.setListIndex(1);
    EXPECT_EQ(sheet.listClicks, 1);
    EXPECT_EQ(sheet.Names.text(), "Al");
    sheet.Names.removeItem(0);
    EXPECT_EQ(sheet.Names.items(), QStringList{QStringLiteral("Al")});
}

TEST_F(Controls, VisibilityIsTheControlsOwnFlag)
{
    Sheet& sheet = forms::the<Sheet>();
    sheet.Name.setVisible(false);
    sheet.Show();
    EXPECT_FALSE(sheet.Name.widget()->isVisible());
    EXPECT_TRUE(sheet.Avatar.widget()->isVisible());
    sheet.Hide();
    // visible() answers for the control's own flag, so it stays true although the hidden window
    // shows nothing.
    EXPECT_TRUE(sheet.Avatar.visible());
    EXPECT_FALSE(sheet.Name.visible());
}

} // namespace
} // namespace quillon::test
