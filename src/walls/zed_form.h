// The wall's form in the main window: its name, count, description, thickness and brick, length
// and height with their course composition ("Skladba zdi"), the lists of openings, slants and
// plinth sections (each edited in its own dialog), the corner, mortar, plaster and perlite
// options, and a live elevation sketch of the wall as its fields stand.
#pragma once

#include <cstddef>
#include <optional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/decimal.h"
#include "model/form_model.h"

namespace belvo {

class CMaterial;
class CZed;
class CZedSokl;
class FormHost;

class ZedForm : public FormModel {
public:
    enum FieldId : int {
        kNazev = 1,
        kPocet,
        kPopis,
        kSirka,
        kMaterial,
        kDelka,
        kVyska,
        kSkladba,
        kOtvory,
        kZkoseni,
        kSokl,
        kObrazek,
        kSokly,
        kRohPrvni,
        kRohDruhy,
        kVnitrniRohy,
        kRohy135,
        kTeplaMalta,
        kZaklMalta,
        kSarePerlit,
        kOmitkaVnejsi,
        kOmitkaVnitrni,
        kNakres,
    };
    // The buttons of each list's row, in order.
    enum ListButton : std::size_t { kPridat = 0, kOpravit = 1, kOdstranit = 2 };

    ZedForm(CZed& zed, FormHost& host);

    // The thickness and brick the form has accepted so far (for tests and the sketch).
    const CCislo& AcceptedThickness() const { return m_thickness; }
    const CMaterial* ChosenBrick() const;

private:
    void Load() override;
    bool CheckField(int id) override;
    void OnActivate(int id) override;
    void OnListButton(int id, std::size_t button) override;
    std::string SaveHandlerName() const override { return "IDC_Ok"; }
    std::string BackHandlerName() const override { return "OnCancel"; }
    FormOutcome Store() override;

    bool CheckThickness();
    bool CheckHeight();
    bool CheckLength();
    // Fills the brick list with the wall bricks of `thickness`; nothing is selected afterwards.
    void FillBricks(const CCislo& thickness);
    // Shows the course composition of the height in "Skladba zdi"; when the height cannot be
    // built, offers the heights that can and puts the chosen one into the height. False when the
    // height could not be built as it was.
    bool CheckComposition();
    // After a plinth section changed: the composition again, the focus to the height when it
    // could not be built.
    void RecheckComposition();
    void ShowPlinthList();
    // The plinth sections that take part in the composition.
    const std::vector<std::unique_ptr<CZedSokl>>& PlinthsInUse() const;
    void FillOpeningList();
    void FillSlantList();
    void FillPlinthList();
    // The openings and slants need a length and a height to be cut from.
    bool WallHasSize();
    void AddOpening();
    void EditOpening();
    void AddSlant();
    void EditSlant();
    void AddPlinth();
    void EditPlinth();
    std::optional<std::size_t> SelectedIndex(int list, std::size_t size) const;
    void UpdateSketch();

    CZed& m_zed;
    FormHost& m_host;
    CCislo m_maxDelka;
    CCislo m_maxVyska;
    CCislo m_thickness;  // the thickness accepted last; null: none yet
    std::optional<std::string> m_brickObjCislo;  // the brick chosen in the list
    CCislo m_brickOtoceni;
    std::string m_openedObjCislo;  // the brick when the form opened
};

}  // namespace belvo
