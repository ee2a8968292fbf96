/*
 * Implements the part shared by element forms that hold openings and slants: two list fields with
 * add, edit and remove buttons. Each button runs a sub-form on a new or selected COkna or CZkoseni
 * owned by the element. A derived form calls AddOpeningLists in its constructor and
 * FillOpeningLists when loading, and OnListButton then routes each button to its action. Every
 * action first checks the form's current length and height fields, and slant actions also count
 * the ends left free by the other slants. After each change the element is marked modified and the
 * affected list is refilled from the element.
 */
#include "materials/opening_lists.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "materials/element_s_otvory.h"
#include "model/form_host.h"
#include "walls/okna.h"
#include "walls/okno_form.h"
#include "walls/zkoseni.h"
#include "walls/zkoseni_form.h"

namespace belvo {

namespace {

// The manual's section of the openings and slants of elements (the slant dialog itself tells of
// a wall's slants).
constexpr const char* kSlantHelpTopic = "prvky-otvory";

// An element smaller than this (mm) has nothing to cut an opening or a slant from.
constexpr int kNejmensiRozmer = 10;

// The order matches ListButton: index 0 adds, 1 edits and 2 removes.
const std::vector<std::string> kListButtons{"přidat", "opravit", "odstranit"};

}  // namespace

std::string TextOtvoru(const COkna& otvor, const Separators& separators)
{
    std::string text = otvor.Nazev + ", ";
    if (otvor.MaRozmery())
        text += otvor.Sirka.Format(separators) + "x" + otvor.Vyska.Format(separators);
    else
        text += otvor.Plocha.Format(separators) + "mm2";
    // Example: an opening named Okno, 900 by 1200, with count 2 reads "Okno, 900x1200; 2x" when
    // the separators add nothing to these numbers. A count of 1 adds no suffix.
    if (otvor.Pocet > CCislo(1)) text += "; " + otvor.Pocet.Format(separators) + "x";
    return text;
}

OpeningListsForm::OpeningListsForm(std::string title, CPrvekSOtvory& element, FormHost& host, OpeningListTexts texts)
    : FormModel(std::move(title), FormButtons::SaveBack, host.GetUi(), host.NumberSeparators()),
      m_element(element),
      m_host(host),
      m_texts(std::move(texts))
{
}

void OpeningListsForm::AddOpeningLists(int otvory, int zkoseni, std::string zkoseniLabel, int delka, int druhy)
{
    // The field ids are kept so that the actions can read the length and height fields at the
    // moment a button is pressed.
    m_otvory = otvory;
    m_zkoseni = zkoseni;
    m_delka = delka;
    m_druhy = druhy;
    FormField& openings = AddField(otvory, FieldKind::List, "O&tvory");
    openings.listButtons = kListButtons;
    openings.section = "Otvory a zkosení";
    openings.sectionBeside = true;
    AddField(zkoseni, FieldKind::List, std::move(zkoseniLabel)).listButtons = kListButtons;
}

void OpeningListsForm::FillOpeningLists()
{
    FillOpenings();
    FillSlants();
}

void OpeningListsForm::FillOpenings()
{
    FormField& list = Field(m_otvory);
    list.entries.clear();
    for (const auto& otvor : m_element.Otvory) list.entries.push_back(TextOtvoru(*otvor, NumberSeparators()));
    // Keeps the selection inside the refilled list: after the last entry is removed it moves to
    // the new last one, and an empty list leaves -1.
    list.selected = std::min<int>(list.selected, static_cast<int>(list.entries.size()) - 1);
}

void OpeningListsForm::FillSlants()
{
    FormField& list = Field(m_zkoseni);
    list.entries.clear();
    for (const auto& slant : m_element.Zkoseni) list.entries.push_back(slant->ListText(NumberSeparators()));
    list.selected = std::min<int>(list.selected, static_cast<int>(list.entries.size()) - 1);
}

std::optional<std::size_t> OpeningListsForm::SelectedIndex(int list, std::size_t size) const
{
    const int selected = Field(list).selected;
    // A negative or stale selection gives no index, so edit and remove then do nothing.
    if (selected < 0 || static_cast<std::size_t>(selected) >= size) return std::nullopt;
    return static_cast<std::size_t>(selected);
}

bool OpeningListsForm::HasSize()
{
    // Length is checked before height, so only the first field that is too small gets the message
    // and the focus.
    if (!(Number(m_delka) >= CCislo(kNejmensiRozmer))) {
        Tell(m_texts.kratka, MessageIcon::Question);
        RequestFocus(m_delka);
        return false;
    }
    if (!(Number(m_druhy) >= CCislo(kNejmensiRozmer))) {
        Tell(m_texts.nizka, MessageIcon::Question);
        RequestFocus(m_druhy);
        return false;
    }
    return true;
}

CCislo OpeningListsForm::FreeEnds(std::optional<std::size_t> except) const
{
    CCislo used(0);
    for (std::size_t i = 0; i < m_element.Zkoseni.size(); ++i)
        if (i != except && !m_element.Zkoseni[i]->Pocet.IsNull()) used = used + m_element.Zkoseni[i]->Pocet;
    return CCislo(m_texts.konce) - used;
}

void OpeningListsForm::OnListButton(int id, std::size_t button)
{
    if (id == m_otvory) {
        if (button == kPridat) AddOpening();
        if (button == kOpravit) EditOpening();
        if (button == kOdstranit) {
            if (const auto index = SelectedIndex(m_otvory, m_element.Otvory.size())) {
                // The opening is removed from the element's own vector, which holds it by
                // unique_ptr.
                m_element.Otvory.erase(m_element.Otvory.begin() + static_cast<std::ptrdiff_t>(*index));
                m_host.SetModified();
                FillOpenings();
            }
        }
    } else if (id == m_zkoseni) {
        if (button == kPridat) AddSlant();
        if (button == kOpravit) EditSlant();
        if (button == kOdstranit) {
            if (const auto index = SelectedIndex(m_zkoseni, m_element.Zkoseni.size())) {
                m_element.Zkoseni.erase(m_element.Zkoseni.begin() + static_cast<std::ptrdiff_t>(*index));
                m_host.SetModified();
                FillSlants();
            }
        }
    }
}

void OpeningListsForm::AddOpening()
{
    if (!HasSize()) return;
    // The new opening is held here until the sub-form is accepted. On cancel it is dropped and the
    // element is untouched.
    auto otvor = std::make_unique<COkna>();
    otvor->Nazev = m_texts.novyOtvor;
    OknoForm form(*otvor, Number(m_delka), Number(m_druhy), std::nullopt, m_host);
    if (!RunSubForm(form)) return;
    m_element.Otvory.push_back(std::move(otvor));
    m_host.SetModified();
    FillOpenings();
    // Selected after refilling, because the clamp in FillOpenings would otherwise keep the old
    // position.
    Field(m_otvory).selected = static_cast<int>(m_element.Otvory.size()) - 1;
}

void OpeningListsForm::EditOpening()
{
    if (!HasSize()) return;
    const auto index = SelectedIndex(m_otvory, m_element.Otvory.size());
    if (!index) return;
    // The sub-form works on the element's own opening in place. Only an accepted sub-form marks
    // the element modified and refreshes its line.
    OknoForm form(*m_element.Otvory[*index], Number(m_delka), Number(m_druhy), std::nullopt, m_host);
    if (!RunSubForm(form)) return;
    m_host.SetModified();
    FillOpenings();
}

void OpeningListsForm::AddSlant()
{
    if (!HasSize()) return;
    const CCislo free = FreeEnds(std::nullopt);
    // Free ends are counted before the dialog opens and passed to it as the limit for the new
    // slant.
    if (!(free > CCislo(0))) {
        Tell(m_texts.plno, MessageIcon::Warning);
        return;
    }
    auto slant = std::make_unique<CZkoseni>();
    slant->Nazev = "Zkoseni";
    ZkoseniForm form(*slant, Number(m_delka), Number(m_druhy), free, m_host, m_texts.sirkaMistoVysky);
    form.SetHelpTopic(kSlantHelpTopic);
    if (!RunSubForm(form)) return;
    m_element.Zkoseni.push_back(std::move(slant));
    m_host.SetModified();
    FillSlants();
    Field(m_zkoseni).selected = static_cast<int>(m_element.Zkoseni.size()) - 1;
}

void OpeningListsForm::EditSlant()
{
    if (!HasSize()) return;
    const auto index = SelectedIndex(m_zkoseni, m_element.Zkoseni.size());
    if (!index) return;
    // The slant's own count is excluded so that it may keep or change the ends it already takes.
    ZkoseniForm form(*m_element.Zkoseni[*index], Number(m_delka), Number(m_druhy), FreeEnds(index), m_host,
                     m_texts.sirkaMistoVysky);
    form.SetHelpTopic(kSlantHelpTopic);
    if (!RunSubForm(form)) return;
    m_host.SetModified();
    FillSlants();
}

}  // namespace belvo
