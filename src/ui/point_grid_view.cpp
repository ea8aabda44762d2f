#include "bind.h"
#include "form_logic.h"
#include "grid_picture.h"
#include "pages.h"
#include "solid_ground.h"
#include "value_box.h"
#include "widgets.h"

#include <QFont>
#include <QLabel>

namespace ui {

// Picture3_0: 4 columns of 16 rows, placed in twips as the logger's manual draws them.
QWidget* BuildPointGrid(FormLogic& form)
{
    auto* picture = new GridPicture;
    picture->setObjectName(QStringLiteral("Picture3_0"));
    QFont font(QStringLiteral("宋体"));
    // Linux rarely has 宋体; DejaVu Sans comes before WenQuanYi because the
    // latter's ℃ glyph is blank, and the Chinese captions fall back to it.
    font.setFamilies({QStringLiteral("宋体"), QStringLiteral("SimSun"), QStringLiteral("Noto Serif CJK SC"),
                      QStringLiteral("DejaVu Sans"), QStringLiteral("WenQuanYi Micro Hei")});
    font.setPointSizeF(14.25);
    const int captionX[] = {480, 3120, 6240, 8880};
    const int valueX[] = {960, 3600, 6840, 9480};
    const int unitX[] = {2280, 4920, 8160, 10800};
    for (int k = 0; k < live::Grid::kPoints; ++k) {
        const int column = k / 16, y = Twips(120 + 360 * (k % 16));
        auto* caption = MakeLabel({}, picture, QStringLiteral("lblValue_%1").arg(k));
        caption->setFont(font);
        caption->setGeometry(Twips(captionX[column]), y, Twips(495), Twips(255));
        BindLabel(caption, form.grid.lblValue(k));
        // Its place reaches a pixel into the value box's. A caption that ends
        // short of the box is kept off it: the box repaints on every poll, and
        // a caption under its edge would repaint with it. A longer caption
        // keeps its whole place, as drawn.
        const int room = Twips(valueX[column]) - Twips(captionX[column]);
        const auto fit = [caption, room, place = caption->width()] {
            caption->resize(caption->sizeHint().width() < room ? qMin(place, room) : place, caption->height());
        };
        fit();
        QObject::connect(&form.grid.lblValue(k), &panel::Field::textChanged, caption, fit);
        auto* value = new ValueBox(picture);
        value->setObjectName(QStringLiteral("txtValue1_%1").arg(k));
        value->setAlignment(Qt::AlignCenter);
        value->setFont(font);
        value->setGeometry(Twips(valueX[column]), y, Twips(1215), Twips(315));
        BindEdit(value, form.grid.txtValue1(k));
        picture->addBox(value);
        auto* unit = MakeLabel({}, picture, QStringLiteral("lblUnit_%1").arg(k));
        unit->setFont(font);
        unit->setGeometry(Twips(unitX[column]), y, Twips(1095), Twips(255));
        BindLabel(unit, form.grid.lblUnit(k));
    }
    picture->setMinimumSize(Twips(12000), Twips(120 + 360 * 16));
    // The values change together on every poll; the page beneath need not repaint.
    KeepSolidGround(picture);
    return picture;
}

}  // namespace ui
