// The forms of the elements that cover an area with openings and slants taken away (shaped
// bricks, paving, facing strips): their lists of openings and slants with the buttons "přidat",
// "opravit" and "odstranit", each opening edited in the opening dialog and each slant in the slant
// dialog, checked against the element's length and height (width) as the form holds them now.
// What differs between the elements (the texts, how many ends or corners a slant may cut, the
// name of a new opening) is given by each form.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "foundation/decimal.h"
#include "model/form_model.h"

namespace belvo {

class COkna;
class CPrvekSOtvory;
class FormHost;

// The line of an opening in the list: its name, ", " and width "x" height, or its area and "mm2"
// when it was given by its area alone; "; " count "x" after it when there are more of it.
std::string TextOtvoru(const COkna& otvor, const Separators& separators);

struct OpeningListTexts {
    std::string kratka;     // the length is too short to cut anything from ("Délka zdi by měla být větší")
    std::string nizka;      // the height (width) is ("Výška zdi by měla být větší")
    std::string novyOtvor;  // the name of a new opening
    std::string plno;       // no end (corner) is left for another slant
    int konce = 2;          // the ends (corners) that slants may cut
    bool sirkaMistoVysky = false;  // the slant dialog asks for a width (the corner of an area)
};

class OpeningListsForm : public FormModel {
public:
    // The buttons of each list's row, in order.
    enum ListButton : std::size_t { kPridat = 0, kOpravit = 1, kOdstranit = 2 };

protected:
    OpeningListsForm(std::string title, CPrvekSOtvory& element, FormHost& host, OpeningListTexts texts);

    // Adds the list of openings `otvory` ("O&tvory") and of slants `zkoseni` (`zkoseniLabel`) in
    // tab order, in a column of their own beside the fields before them. `delka` and `druhy` are
    // the fields of the length and of the height (width) the openings are cut from.
    void AddOpeningLists(int otvory, int zkoseni, std::string zkoseniLabel, int delka, int druhy);
    // Fills both lists from the element.
    void FillOpeningLists();
    void OnListButton(int id, std::size_t button) override;

    FormHost& Host() const { return m_host; }

private:
    void FillOpenings();
    void FillSlants();
    std::optional<std::size_t> SelectedIndex(int list, std::size_t size) const;
    // The openings and slants need a length and a height (width) to be cut from; false after
    // telling the user and sending the focus to the field that is too small.
    bool HasSize();
    // The ends (corners) free for a slant beside the others (the one at `except` not counted).
    CCislo FreeEnds(std::optional<std::size_t> except) const;
    void AddOpening();
    void EditOpening();
    void AddSlant();
    void EditSlant();

    CPrvekSOtvory& m_element;
    FormHost& m_host;
    OpeningListTexts m_texts;
    int m_otvory = 0;
    int m_zkoseni = 0;
    int m_delka = 0;
    int m_druhy = 0;
};

}  // namespace belvo
