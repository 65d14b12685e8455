/*
 * Writes a rival's rank, name and flag into whichever widgets the scene has set; SetRank also
 * keeps the number, which RankItemPlayer reads when the rows meet.
 */
#include "ui/RankItemOther.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace ui {

void RankItemOther::SetRank(std::int32_t value) {
    rank = value;
    if (txtRank) txtRank->text = "#" + std::to_string(value);
    if (background) background->color = (value % 2 != 0) ? oddTint : evenTint;
}

void RankItemOther::SetName(const std::string& name) {
    if (txtName) txtName->text = name;
}

void RankItemOther::SetFlat(const std::string& picture) {
    if (flat) flat->picture = picture;
}

}  // namespace ui
