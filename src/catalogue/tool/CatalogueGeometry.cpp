// The dimensions of each row must agree as on the drawing they describe.
// Only relations that any catalogue keeps are here; the shipped catalogue's
// own conventions (hole counts, designations, thread of the seat diameter)
// are asserted by its tests.
#include "catalogue/CatalogueNames.h"
#include "catalogue/tool/CatalogueChecker.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <vector>

namespace korvalis {
namespace {

bool same(double a, double b) {
    return std::fabs(a - b) <= 1e-9 * std::max({1.0, std::fabs(a), std::fabs(b)});
}

using Values = std::vector<double>;

struct Relation {
    std::vector<std::string_view> fields; // the first is the one the problem names
    bool (*holds)(const Values& v);
    const char* text;
};

struct TableRelations {
    std::string_view table;
    std::vector<Relation> relations;
};

const std::vector<TableRelations>& allRelations() {
    using V = tables::vretena;
    using N = tables::navrtke;
    using K = tables::krajv;
    using B = tables::nippon;
    static const std::vector<TableRelations> relations = {
        {V::name,
         {
             {{V::dj, V::d0},
              [](const Values& v) { return v[0] < v[1]; },
              "korenski prečnik manji je od nazivnog (dj < d0)"},
             {{V::d, V::dj},
              [](const Values& v) { return v[0] < v[1]; },
              "ležište je tanje od korenskog prečnika, da navrtka pređe preko kraja (d < dj)"},
             {{V::i},
              [](const Values& v) { return v[0] == std::floor(v[0]); },
              "broj staza kuglica je ceo broj (i)"},
         }},
        // The nut from its collar end face: collar D3 x L2, flange D6 x L7 with
        // two flats D7 and holes D5 on the circle D4, body D1 x L1, return tube
        // up to d4max along the body (L11, L10, L12).
        {N::name,
         {
             {{N::D1, N::d0},
              [](const Values& v) { return v[0] > v[1]; },
              "telo navrtke šire je od vretena (d1 > d0)"},
             {{N::D3, N::d0, N::D1},
              [](const Values& v) { return v[1] < v[0] && v[0] < v[2]; },
              "centrirni venac je između vretena i tela (d0 < D3 < d1)"},
             {{N::D4, N::D1, N::D6},
              [](const Values& v) { return v[1] < v[0] && v[0] < v[2]; },
              "krug rupa je između tela i oboda prirubnice (d1 < D4 < D6)"},
             {{N::D5, N::D4, N::D1},
              [](const Values& v) { return v[1] - v[0] > v[2]; },
              "rupe prirubnice ne seku telo (D4 - d5 > d1)"},
             {{N::D5, N::D4, N::D6},
              [](const Values& v) { return v[1] + v[0] < v[2]; },
              "rupe su unutar prirubnice (D4 + d5 < D6)"},
             {{N::D7, N::D1, N::D6},
              [](const Values& v) { return v[1] < v[0] && v[0] < v[2]; },
              "ravne strane prirubnice su između tela i oboda (d1 < D7 < D6)"},
             {{N::d4max, N::D1, N::D6},
              [](const Values& v) { return v[1] < v[0] && v[0] < v[2]; },
              "povratna cev je iznad tela, ispod oboda prirubnice (d1 < d4max < D6)"},
             {{N::L, N::L2, N::L7, N::L1},
              [](const Values& v) { return same(v[0], v[1] + v[2] + v[3]); },
              "dužina navrtke je zbir venca, prirubnice i tela (L = L2 + L7 + L1)"},
             {{N::L1, N::L11, N::L10, N::L12},
              [](const Values& v) { return same(v[0], v[1] + v[2] + v[3]); },
              "dužina tela je zbir delova uz povratnu cev (L1 = L11 + L10 + L12)"},
         }},
        // The fixed end from its face: keyed journal d12 x L13 (keyway L11 long,
        // L5 from the face), lock-nut thread d11 x L1, relief d1 x L2, seat
        // dm x L. The simple end: journal d15 x L15, seat d14 x L4.
        {K::name,
         {
             {{K::dm, K::d12, K::d0},
              [](const Values& v) { return v[1] < v[0] && v[0] < v[2]; },
              "ležište je između rukavca i vretena (d12 < dm < d0)"},
             {{K::d11, K::dm},
              [](const Values& v) { return v[0] <= v[1]; },
              "navoj za maticu nije veći od ležišta (d11 <= dm)"},
             {{K::d1, K::d12, K::d11},
              [](const Values& v) { return v[1] < v[0] && v[0] < v[2]; },
              "žleb je između rukavca i navoja (d12 < d1 < d11)"},
             {{K::L12, K::L13, K::L1, K::L2, K::L},
              [](const Values& v) { return same(v[0], v[1] + v[2] + v[3] + v[4]); },
              "dužina kraja je zbir njegovih delova (L12 = L13 + L1 + L2 + L)"},
             {{K::L11, K::L5, K::L13},
              [](const Values& v) { return v[1] + v[0] < v[2]; },
              "žleb za klin je unutar rukavca (L5 + L11 < L13)"},
             {{K::d14, K::d15, K::d0},
              [](const Values& v) { return v[1] < v[0] && v[0] < v[2]; },
              "ležište kraja na mestu oslonca je između rukavca i vretena (d15 < d14 < d0)"},
             {{K::L14, K::L15, K::L4},
              [](const Values& v) { return same(v[0], v[1] + v[2]); },
              "dužina kraja na mestu oslonca je zbir njegovih delova (L14 = L15 + L4)"},
         }},
        {B::name,
         {
             {{B::d1, B::d, B::d2, B::De2, B::De1, B::De},
              [](const Values& v) {
                  return v[1] < v[0] && v[0] < v[2] && v[2] < v[3] && v[3] < v[4] && v[4] < v[5];
              },
              "prečnici prstenova rastu od otvora ka spolja (d < d1 < d2 < De2 < De1 < De)"},
             {{B::ngu, B::ngm},
              [](const Values& v) { return v[0] > v[1]; },
              "sa uljem ležaj sme brže nego sa mašću (ngu > ngm)"},
             {{B::CB2, B::CB3, B::CB4},
              [](const Values& v) { return v[0] < v[1] && v[1] < v[2]; },
              "više ležajeva u paketu je krući paket (CB2 < CB3 < CB4)"},
         }},
    };
    return relations;
}

} // namespace

void checkDrawings(Checker& c) {
    for (const TableRelations& group : allRelations()) {
        const CatalogueTable* t = c.table(group.table);
        if (!t) continue;
        for (std::size_t row = 0; row < t->rowCount(); ++row)
            for (const Relation& relation : group.relations) {
                std::vector<double> values;
                for (std::string_view field : relation.fields)
                    if (const auto v = c.value(*t, row, field)) values.push_back(*v);
                if (values.size() != relation.fields.size() || relation.holds(values)) continue;
                std::string text = std::string("ne važi: ") + relation.text + "; ";
                for (std::size_t k = 0; k < values.size(); ++k)
                    text +=
                        (k ? ", " : "") + std::string(relation.fields[k]) + " " + Checker::number(values[k]);
                c.add(ProblemKind::Contradiction, group.table, row, relation.fields.front(), std::move(text));
            }
    }
}

} // namespace korvalis
