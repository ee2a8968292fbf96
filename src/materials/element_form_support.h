// What the forms of the material elements share: their material lists, the material an element
// shows when its form opens, the final check of a covered area, and the choice of a height that
// is a whole number of courses.
#pragma once

#include <string>
#include <vector>

#include "foundation/decimal.h"

namespace belvo {

class CMaterial;
class CMaterialList;
class FormModel;
class Ui;

// The smallest area (mm²) an element covering an area may have.
inline constexpr int kNejmensiPlocha = 16000;

// The records of group `skupina` in price-list order; with `onlyPieces`, only those of type 0
// (the pieces themselves, not their accessories).
std::vector<const CMaterial*> RecordsOfGroup(const CMaterialList& materials, int skupina, bool onlyPieces);

// Shows the element's material in material list `id` when only its text is known: its entry, or
// the material the price list lacks (so that the user sees it and can pick another); an element
// without a material yet (a new one) gets the first entry. With the order number known as well,
// UkazMaterialPrvku says the same.
void ShowElementMaterial(FormModel& form, int id, const std::string& materialText);

// Whether a number field's value changed: a cleared field differs from a 0.
bool Differs(const CCislo& a, const CCislo& b);

// `value` as a field of `decimals` places shows it.
CCislo AsShown(CCislo value, int decimals);

// The final check's question of an area that is too small: the area with its own decimals, then
// "mm2 plochy být nemůže.\nZrušit položku ?".
std::string AreaQuestion(const CCislo& plocha, const Separators& separators);

// A height of courses `course` high: when `height` is not a whole number of courses, the nearest
// heights that are are offered and the chosen one is returned; otherwise, and when the course is
// unknown (not positive), `height` itself.
CCislo ComposableHeight(Ui& ui, const CCislo& height, const CCislo& course, const Separators& separators);

}  // namespace belvo
