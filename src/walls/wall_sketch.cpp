#include "walls/wall_sketch.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <exception>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "catalogue/material.h"
#include "catalogue/material_codes.h"
#include "catalogue/material_list.h"
#include "model/najdi_material.h"
#include "walls/doplnek.h"
#include "walls/lintels.h"
#include "walls/okna.h"
#include "walls/wall_composition.h"
#include "walls/zed_sokl.h"
#include "walls/zkoseni.h"

namespace belvo {

namespace {

// A wall larger than this (mm) is not drawn: its coordinates would not fit the sketch's units.
constexpr double kNejvetsiRozmer = 1e9;
// What a sketch draws at most, so that absurd counts cost neither memory nor time.
constexpr std::int64_t kNejviceSpar = 400;    // course joints, all sections together
constexpr std::size_t kNejviceOtvoru = 100;   // opening rectangles
constexpr std::size_t kNejvicePrekladuVLegende = 5;
// A window's sill above the wall's foot, when the window fits under the main section's top.
constexpr double kParapet = 900;
// The height of a course when the wall has no brick to tell it.
constexpr double kBeznaVrstva = 250;

double Mm(const CCislo& value) { return value.IsNull() ? 0.0 : value.ToDouble(); }

bool Kladne(const CCislo& value) { return !value.IsNull() && value > CCislo(0); }

// A coordinate in whole millimetres; the callers keep the values within the wall.
int Bod(double value) { return static_cast<int>(std::lround(value)); }

std::int64_t Secti(std::int64_t a, std::int64_t b)
{
    return a > std::numeric_limits<std::int64_t>::max() - b ? std::numeric_limits<std::int64_t>::max() : a + b;
}

std::string Cislo(std::int64_t value, const Separators& separators)
{
    return CCislo(value).Format(separators, CCislo::kGroupThousands);
}

// A whole number of a computed value, kept where it can be rounded.
std::int64_t Cele(double value) { return std::llround(std::clamp(value, -1e18, 1e18)); }

std::string Cislo(double value, const Separators& separators) { return Cislo(Cele(value), separators); }

// "1 vrstva", "3 vrstvy", "5 vrstev".
std::string Vrstev(std::int64_t n, const Separators& separators)
{
    const char* word = n == 1 ? "vrstva" : (n >= 2 && n <= 4) ? "vrstvy" : "vrstev";
    return Cislo(n, separators) + " " + word;
}

struct Obdelnik {
    double left = 0;
    double bottom = 0;
    double right = 0;
    double top = 0;
};

// A plinth section as drawn: its band (before clipping to the wall) and its course height.
struct Pas {
    const CZedSokl* sokl = nullptr;
    double modul = 0;
    double bottom = 0;
    double top = 0;
};

// The triangle a slant cuts off an end of the wall: its length along the top, its height down
// the end.
struct Kout {
    double delka = 0;
    double vyska = 0;
};

struct Preklad {
    double delka = 0;
    double vyska = 0;
};

class Nakres {
public:
    Nakres(const WallSketchInput& wall, const CMaterialList& materials, const Separators& separators)
        : m_wall(wall),
          m_materials(materials),
          m_separators(separators),
          m_delka(Mm(wall.delka)),
          m_vyska(Mm(wall.vyska)),
          m_horniSpod(m_vyska)
    {
    }

    Drawing Kresli()
    {
        m_drawing.right = Bod(m_delka);
        m_drawing.top = Bod(m_vyska);
        m_drawing.rects.push_back({0, 0, m_drawing.right, m_drawing.top, DrawingRole::Outline});
        Sokly();
        Zkoseni();
        Otvory();
        HlavniVrstvy();
        SparySoklu();
        Koty();
        if (m_sparyVynechany)
            m_poznamky.push_back("Spáry vrstev nejsou všechny zakresleny: vrstev je příliš mnoho");
        m_drawing.legend = std::move(m_skladba);
        m_drawing.legend.insert(m_drawing.legend.end(), m_sokly.begin(), m_sokly.end());
        m_drawing.legend.insert(m_drawing.legend.end(), m_poznamky.begin(), m_poznamky.end());
        return std::move(m_drawing);
    }

private:
    double Vrstva() const
    {
        if (m_wall.brick != nullptr && Kladne(m_wall.brick->ModulVyska())) return Mm(m_wall.brick->ModulVyska());
        return kBeznaVrstva;
    }

    // The plinth bands: the bottom ones stacked from the foot, the top ones from the top down.
    void Sokly()
    {
        if (!m_wall.withPlinths || m_wall.sokly == nullptr) return;
        double dole = 0;
        double nahore = 0;
        double saruDole = 0;
        double saruNahore = 0;
        int soklyDole = 0;
        int soklyNahore = 0;
        std::vector<std::string> nezname;
        for (const auto& sokl : *m_wall.sokly) {
            if (!sokl) continue;
            CCislo modul = sokl->VyskaModul;
            if (!Kladne(modul))
                if (const CMaterial* cihla = NajdiMaterialOtoceni(m_materials, sokl->ObjCislo, sokl->Otoceni))
                    modul = cihla->ModulVyska();
            const double saru = Mm(sokl->PocetSaru);
            if (!Kladne(modul) || !(saru > 0)) {
                nezname.push_back(sokl->Nazev);
                continue;
            }
            const double vyska = Mm(modul) * saru;
            try {
                m_vyskaSoklu += modul * sokl->PocetSaru;
            } catch (const std::exception&) {
                m_soklyPresne = false;
            }
            if (sokl->JeDolni()) {
                m_dolni.push_back({sokl.get(), Mm(modul), dole, dole + vyska});
                dole += vyska;
                saruDole += saru;
                ++soklyDole;
            } else {
                m_horni.push_back({sokl.get(), Mm(modul), m_vyska - nahore - vyska, m_vyska - nahore});
                nahore += vyska;
                saruNahore += saru;
                ++soklyNahore;
            }
        }
        m_dolniVrch = std::min(dole, m_vyska);
        m_horniSpod = std::max(m_vyska - nahore, m_dolniVrch);
        for (const std::vector<Pas>* pasy : {&m_dolni, &m_horni})
            for (const Pas& pas : *pasy) {
                const double bottom = std::clamp(pas.bottom, 0.0, m_vyska);
                const double top = std::clamp(pas.top, 0.0, m_vyska);
                if (Bod(top) > Bod(bottom))
                    m_drawing.rects.push_back({0, Bod(bottom), m_drawing.right, Bod(top), DrawingRole::Plinth});
            }
        const auto popis = [&](const char* kde, int pocet, double vyska, double saru) {
            m_sokly.push_back(std::string(kde) + (pocet == 1 ? " sokl " : " sokly ") + Cislo(vyska, m_separators) +
                                " mm (" + Vrstev(Cele(saru), m_separators) + ")");
        };
        if (soklyDole > 0) popis("Dole", soklyDole, dole, saruDole);
        if (soklyNahore > 0) popis("Nahoře", soklyNahore, nahore, saruNahore);
        if (dole + nahore > m_vyska) m_poznamky.push_back("Sokly jsou vyšší než zeď");
        for (const std::string& nazev : nezname)
            m_poznamky.push_back("Sokl „" + nazev + "“ nemá známou výšku a není zakreslen");
    }

    // The slants: the first at the left end, the second at the right.
    void Zkoseni()
    {
        if (m_wall.zkoseni == nullptr) return;
        std::int64_t navic = 0;
        bool bezRozmeru = false;
        for (const auto& zkoseni : *m_wall.zkoseni) {
            if (!zkoseni) continue;
            std::int64_t n = zkoseni->Pocet.IsNull() ? 0 : zkoseni->Pocet.RoundToInteger();
            if (n <= 0) continue;
            if (!Kladne(zkoseni->Delka) || !Kladne(zkoseni->Vyska)) {
                bezRozmeru = true;
                continue;
            }
            const Kout kout{std::min(Mm(zkoseni->Delka), m_delka), std::min(Mm(zkoseni->Vyska), m_vyska)};
            for (; n > 0 && !(m_levy && m_pravy); --n) {
                const int top = m_drawing.top;
                const int foot = Bod(m_vyska - kout.vyska);
                if (!m_levy) {
                    m_levy = kout;
                    m_drawing.polygons.push_back({{{0, top}, {Bod(kout.delka), top}, {0, foot}}, DrawingRole::Slant});
                } else {
                    m_pravy = kout;
                    const int end = m_drawing.right;
                    m_drawing.polygons.push_back(
                        {{{end, top}, {Bod(m_delka - kout.delka), top}, {end, foot}}, DrawingRole::Slant});
                }
            }
            navic = Secti(navic, n);
        }
        if (navic > 0) m_poznamky.push_back("Zkosení nad dva konce zdi nejsou zakreslena");
        if (bezRozmeru) m_poznamky.push_back("Zkosení bez délky a výšky nejsou zakreslena");
    }

    // The lintel over an opening as its options design it: length and height; none when the
    // opening has no lintel, `chybi` when the price list has none for it.
    std::optional<Preklad> NajdiPreklad(const COkna& okno, bool& chybi) const
    {
        chybi = false;
        if (!okno.MaVolbuPrekladu()) return std::nullopt;
        const std::int32_t bity = okno.Preklady;
        // A wall too thin for the lintels gets none; the computation says so.
        if (!ZedUnesePreklady(m_wall.sirka, bity, okno.Vylozeni)) return std::nullopt;
        const CMaterial* preklad = nullptr;
        CCislo delka;
        if (bity & (kPrekladJinyPocet | kPrekladNosne)) {
            // Another count of none puts no lintel over the opening.
            if ((bity & kPrekladJinyPocet) && (okno.PocetPrekladu.IsNull() || okno.PocetPrekladu.RoundToInteger() <= 0))
                return std::nullopt;
            if (const auto nosny = NajdiNosnyPreklad(m_materials, okno.Sirka, (bity & kPrekladDelsiUlozeni) != 0)) {
                delka = nosny->delka;
                preklad = NajdiMaterial(m_materials, nosny->objCislo);
            }
        } else if (bity & kPrekladPloche) {
            if (const auto ploche = NajdiDelkuPlochych(m_materials, okno.Sirka)) {
                delka = *ploche;
                for (const CMaterial& m : m_materials.InGroup(kSkupinaPreklady))
                    if (JeCislo(m.Typ, kTypPrekladPlochy) && m.Delka == delka) {
                        preklad = &m;
                        break;
                    }
            }
        } else if (bity & kPrekladRoletove) {
            if (Kladne(m_wall.sirka)) {
                preklad = NajdiRoletovyPreklad(m_materials, okno.Sirka, m_wall.sirka,
                                               okno.Vylozeni.IsNull() ? CCislo(0) : okno.Vylozeni);
                if (preklad != nullptr) delka = preklad->Delka;
            }
        } else {
            return std::nullopt;
        }
        if (!Kladne(delka)) {
            chybi = true;
            return std::nullopt;
        }
        double vyska = preklad != nullptr ? Mm(preklad->ModulVyska()) : 0;
        if (!(vyska > 0)) vyska = Vrstva();
        return Preklad{Mm(delka), vyska};
    }

    // Where the openings of a kind start: at the top of the bottom plinths, or lower when the
    // plinths just below let them pass.
    double Zaklad(std::int32_t bit) const
    {
        double zaklad = m_dolniVrch;
        for (auto pas = m_dolni.rbegin(); pas != m_dolni.rend() && (pas->sokl->Volby & bit); ++pas)
            zaklad = std::clamp(pas->bottom, 0.0, m_vyska);
        return zaklad;
    }

    // The openings, laid out evenly along the wall (their places are not stored), with their
    // lintels.
    void Otvory()
    {
        if (m_wall.okna == nullptr) return;
        struct Kus {
            const COkna* okno;
            double sirka;
            double vyska;
            std::optional<Preklad> preklad;
        };
        std::vector<Kus> kusy;
        std::int64_t vsech = 0;
        std::int64_t jenPlochou = 0;
        std::vector<std::string> bezPrekladu;
        bool dalsiBezPrekladu = false;
        for (const auto& okno : *m_wall.okna) {
            if (!okno) continue;
            const std::int64_t n = okno->Pocet.IsNull() ? 0 : okno->Pocet.RoundToInteger();
            if (n <= 0) continue;
            bool rozmery = false;
            std::optional<Preklad> preklad;
            bool chybi = false;
            try {
                rozmery = Kladne(okno->Sirka) && Kladne(okno->Vyska) && okno->MaRozmery();
                if (rozmery) preklad = NajdiPreklad(*okno, chybi);
            } catch (const std::exception&) {
                // Dimensions too large to multiply: the opening cannot be drawn either.
                rozmery = false;
            }
            if (!rozmery) {
                jenPlochou = Secti(jenPlochou, n);
                continue;
            }
            if (chybi) {
                if (bezPrekladu.size() < kNejvicePrekladuVLegende) bezPrekladu.push_back(okno->Nazev);
                else dalsiBezPrekladu = true;
            }
            vsech = Secti(vsech, n);
            const double sirka = std::min(Mm(okno->Sirka), m_delka);
            for (std::int64_t k = 0; k < n && kusy.size() < kNejviceOtvoru; ++k)
                kusy.push_back({okno.get(), sirka, Mm(okno->Vyska), preklad});
        }

        if (!kusy.empty()) {
            m_poznamky.push_back("Otvory rozmístěny rovnoměrně (poloha otvorů se neukládá)");
            if (vsech > static_cast<std::int64_t>(kusy.size()))
                m_poznamky.push_back("Zakresleno prvních " + Cislo(static_cast<std::int64_t>(kusy.size()), m_separators) +
                                     " otvorů z " + Cislo(vsech, m_separators));
        }
        if (jenPlochou > 0)
            m_poznamky.push_back("Otvory zadané jen plochou nejsou zakresleny: " + Cislo(jenPlochou, m_separators));
        if (!bezPrekladu.empty()) {
            std::string nazvy;
            for (const std::string& nazev : bezPrekladu) nazvy += (nazvy.empty() ? "" : ", ") + nazev;
            if (dalsiBezPrekladu) nazvy += ", …";
            m_poznamky.push_back("Překlad není v ceníku: " + nazvy);
        }
        if (kusy.empty()) return;

        // Even gaps between the openings and at the ends; openings wider together than the wall
        // are centred at even steps and overlap.
        double celkem = 0;
        for (const Kus& kus : kusy) celkem += kus.sirka;
        const double pocet = static_cast<double>(kusy.size());
        const bool vejdouSe = celkem <= m_delka;
        if (!vejdouSe) m_poznamky.push_back("Otvory jsou dohromady širší než zeď a v nákresu se překrývají");
        const double mezera = vejdouSe ? (m_delka - celkem) / (pocet + 1) : 0;

        const double hlavniVrch = m_horniSpod;
        const double dvere = Zaklad(kSoklDvere);
        const double okna = Zaklad(kSoklOkna);
        bool parapet = false;
        double x = mezera;
        for (std::size_t i = 0; i < kusy.size(); ++i) {
            const Kus& kus = kusy[i];
            double left = x;
            if (!vejdouSe) left = m_delka * (static_cast<double>(i) + 0.5) / pocet - kus.sirka / 2;
            x += kus.sirka + mezera;
            left = std::clamp(left, 0.0, m_delka - kus.sirka);
            const double right = left + kus.sirka;

            double bottom = 0;
            if (kus.okno->JeDvere()) {
                bottom = dvere;
            } else if (okna < m_dolniVrch) {
                bottom = okna;
            } else {
                bottom = std::max(m_dolniVrch, std::min(kParapet, hlavniVrch - kus.vyska));
                parapet = true;
            }
            const double top = std::min(bottom + kus.vyska, m_vyska);
            if (Bod(top) <= Bod(bottom) || Bod(right) <= Bod(left)) continue;
            Pridej({left, bottom, right, top}, DrawingRole::Opening);

            if (!kus.preklad) continue;
            const double stred = (left + right) / 2;
            const Obdelnik preklad{std::max(0.0, stred - kus.preklad->delka / 2), top,
                                   std::min(m_delka, stred + kus.preklad->delka / 2),
                                   std::min(m_vyska, top + kus.preklad->vyska)};
            if (Bod(preklad.top) > Bod(preklad.bottom) && Bod(preklad.right) > Bod(preklad.left))
                Pridej(preklad, DrawingRole::Lintel);
        }
        if (parapet) m_poznamky.push_back("Okna mají parapet 900 mm nad patou zdi, pokud se vejdou");
    }

    void Pridej(const Obdelnik& obdelnik, DrawingRole role)
    {
        m_drawing.rects.push_back({Bod(obdelnik.left), Bod(obdelnik.bottom), Bod(obdelnik.right), Bod(obdelnik.top), role});
        m_prekazky.push_back(obdelnik);
    }

    // Whether `count` more joints may be drawn; a section whose joints would pass the limit
    // gets none.
    bool SmiSpary(std::int64_t count)
    {
        if (count <= 0) return true;
        if (count > kNejviceSpar - m_spar) {
            m_sparyVynechany = true;
            return false;
        }
        m_spar += count;
        return true;
    }

    // A joint across the wall at height `y`: it ends at the slants and stops at the openings
    // and lintels.
    void Spara(double y, DrawingRole role)
    {
        double left = 0;
        double right = m_delka;
        if (m_levy && y > m_vyska - m_levy->vyska)
            left = m_levy->delka * (y - (m_vyska - m_levy->vyska)) / m_levy->vyska;
        if (m_pravy && y > m_vyska - m_pravy->vyska)
            right = m_delka - m_pravy->delka * (y - (m_vyska - m_pravy->vyska)) / m_pravy->vyska;
        std::vector<std::pair<double, double>> mezery;
        for (const Obdelnik& o : m_prekazky)
            if (o.bottom < y && y < o.top) mezery.emplace_back(o.left, o.right);
        std::sort(mezery.begin(), mezery.end());
        const int yy = Bod(y);
        for (const auto& [from, to] : mezery) {
            if (from > left && Bod(std::min(from, right)) > Bod(left))
                m_drawing.lines.push_back({Bod(left), yy, Bod(std::min(from, right)), yy, role});
            left = std::max(left, to);
        }
        if (Bod(right) > Bod(left)) m_drawing.lines.push_back({Bod(left), yy, Bod(right), yy, role});
    }

    // The courses of the main section: whole courses of the base brick from its foot, the
    // reduced ones at its top.
    void HlavniVrstvy()
    {
        if (m_wall.brick == nullptr) {
            m_skladba.push_back("Materiál není vybrán: vrstvy nejsou zakresleny");
            return;
        }
        const CCislo modul = m_wall.brick->ModulVyska();
        if (!Kladne(modul)) {
            m_skladba.push_back("Materiál nemá výšku: vrstvy nejsou zakresleny");
            return;
        }
        const double spod = m_dolniVrch;
        const double vrch = m_horniSpod;
        if (!(vrch > spod)) return;
        const double vrstva = Mm(modul);

        CCislo snizena;
        // The reduced brick as the wall form's composition takes it, so that the sketch shows
        // what "Skladba zdi" says.
        if (const CMaterial* snizenaCihla = SnizenaCihla(m_materials, *m_wall.brick))
            if (Kladne(snizenaCihla->ModulVyska())) snizena = snizenaCihla->ModulVyska();
        SkladbaVrstev skladba;
        if (m_soklyPresne) {
            try {
                skladba = SlozeniVysky(m_wall.vyska - m_vyskaSoklu, modul, snizena);
            } catch (const std::exception&) {
                skladba = {};
            }
        }
        // A negative count of whole courses is no composition.
        if (skladba.lzeSestavit && skladba.zakladni < 0) skladba = {};

        if (!skladba.lzeSestavit) {
            m_skladba.push_back("Výšku " + Cislo(vrch - spod, m_separators) + " mm nelze seskládat z vrstev po " +
                                Cislo(vrstva, m_separators) + " mm");
            const double spar = std::ceil((vrch - spod) / vrstva) - 1;
            if (spar > static_cast<double>(kNejviceSpar) || !SmiSpary(static_cast<std::int64_t>(spar))) {
                m_sparyVynechany = true;
                return;
            }
            for (std::int64_t k = 1; k <= static_cast<std::int64_t>(spar); ++k)
                Spara(spod + vrstva * static_cast<double>(k), DrawingRole::Course);
            return;
        }

        std::string text;
        if (skladba.zakladni > 0)
            text = Vrstev(skladba.zakladni, m_separators) + " po " + Cislo(vrstva, m_separators) + " mm";
        const double nizka = Mm(snizena);
        if (skladba.snizene > 0) {
            if (!text.empty()) text += " + ";
            text += skladba.snizene == 1 ? "1 snížená vrstva " : "2 snížené vrstvy po ";
            text += Cislo(nizka, m_separators) + " mm";
        }
        m_skladba.push_back("Skladba: " + text);

        const double vrchCelych = spod + vrstva * static_cast<double>(skladba.zakladni);
        for (int i = 0; i < skladba.snizene; ++i) {
            const double bottom = std::min(vrchCelych + nizka * i, m_vyska);
            const double top = std::min(bottom + nizka, m_vyska);
            if (Bod(top) > Bod(bottom))
                m_drawing.rects.push_back({0, Bod(bottom), m_drawing.right, Bod(top), DrawingRole::ReducedCourse});
        }
        if (skladba.zakladni > 1 && SmiSpary(skladba.zakladni - 1))
            for (std::int64_t k = 1; k < skladba.zakladni; ++k)
                Spara(spod + vrstva * static_cast<double>(k), DrawingRole::Course);
    }

    // The joints between the courses of each plinth section.
    void SparySoklu()
    {
        for (const std::vector<Pas>* pasy : {&m_dolni, &m_horni})
            for (const Pas& pas : *pasy) {
                const double spar = std::ceil((pas.top - pas.bottom) / pas.modul) - 1;
                if (spar > static_cast<double>(kNejviceSpar) || !SmiSpary(static_cast<std::int64_t>(spar))) {
                    m_sparyVynechany = true;
                    continue;
                }
                for (std::int64_t k = 1; k <= static_cast<std::int64_t>(spar); ++k) {
                    const double y = pas.bottom + pas.modul * static_cast<double>(k);
                    if (y > 0 && y < m_vyska) Spara(y, DrawingRole::PlinthCourse);
                }
            }
    }

    // The length under the wall, the height beside it.
    void Koty()
    {
        m_drawing.texts.push_back({m_wall.delka.Format(m_separators, CCislo::kGroupThousands) + " mm",
                                   m_drawing.right / 2, 0, CanvasAlign::Center, DrawingRole::Dimension});
        m_drawing.texts.push_back({m_wall.vyska.Format(m_separators, CCislo::kGroupThousands) + " mm", 0,
                                   m_drawing.top / 2, CanvasAlign::Right, DrawingRole::Dimension});
    }

    const WallSketchInput& m_wall;
    const CMaterialList& m_materials;
    const Separators& m_separators;
    const double m_delka;
    const double m_vyska;
    Drawing m_drawing;
    std::vector<std::string> m_skladba;   // legend: the composition of the main section
    std::vector<std::string> m_sokly;     // legend: the plinths
    std::vector<std::string> m_poznamky;  // legend: what the sketch assumes or leaves out

    std::vector<Pas> m_dolni;  // stacked from the foot, in list order
    std::vector<Pas> m_horni;  // stacked from the top down, in list order
    double m_dolniVrch = 0;    // the main section's foot
    double m_horniSpod;        // the main section's top
    CCislo m_vyskaSoklu = CCislo(0);
    bool m_soklyPresne = true;

    std::optional<Kout> m_levy;
    std::optional<Kout> m_pravy;
    std::vector<Obdelnik> m_prekazky;  // openings and lintels: the joints stop there
    std::int64_t m_spar = 0;
    bool m_sparyVynechany = false;
};

}  // namespace

Drawing NakresZdi(const WallSketchInput& wall, const CMaterialList& materials, const Separators& separators)
{
    if (!Kladne(wall.delka) || !Kladne(wall.vyska)) return {};
    if (Mm(wall.delka) > kNejvetsiRozmer || Mm(wall.vyska) > kNejvetsiRozmer) {
        Drawing drawing;
        drawing.legend.push_back("Zeď je pro nákres příliš velká");
        return drawing;
    }
    // Less than half a millimetre shows nothing.
    if (Bod(Mm(wall.delka)) <= 0 || Bod(Mm(wall.vyska)) <= 0) return {};
    return Nakres(wall, materials, separators).Kresli();
}

}  // namespace belvo
