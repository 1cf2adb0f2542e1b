#pragma once
// Every document the app ships, in the registry's order: its package, its
// class and the registry key it is held under (the class name with a
// lower-case initial). X(package, documentClass, key) is applied to each.
// Written by almanac_generate from the covered months; do not edit.
#define PANCHANG_DOCUMENTS(X) \
    X(Months, December_2024, december_2024) \
    X(Months, January_2025, january_2025) \
    X(Months, February_2025, february_2025) \
    X(Months, March_2025, march_2025) \
    X(Months, Aprial_2025, aprial_2025) \
    X(Months, May_2025, may_2025) \
    X(Months, June_2025, june_2025) \
    X(Months, July_2025, july_2025) \
    X(Months, August_2025, august_2025) \
    X(Months, September_2025, september_2025) \
    X(Months, October_2025, october_2025) \
    X(Months, November_2025, november_2025) \
    X(Months, December_2025, december_2025) \
    X(Months, January_2026, january_2026) \
    X(Months, February_2026, february_2026) \
    X(Months, March_2026, march_2026) \
    X(Months, Aprial_2026, aprial_2026) \
    X(Months, May_2026, may_2026) \
    X(Months, June_2026, june_2026) \
    X(Months, July_2026, july_2026) \
    X(Months, August_2026, august_2026) \
    X(Months, September_2026, september_2026) \
    X(Months, October_2026, october_2026) \
    X(Months, November_2026, november_2026) \
    X(Months, December_2026, december_2026) \
    X(Months, DecemberF_2024, decemberF_2024) \
    X(Months, JanuaryF_2025, januaryF_2025) \
    X(Months, FebruaryF_2025, februaryF_2025) \
    X(Months, MarchF_2025, marchF_2025) \
    X(Months, AprialF_2025, aprialF_2025) \
    X(Months, MayF_2025, mayF_2025) \
    X(Months, JuneF_2025, juneF_2025) \
    X(Months, JulyF_2025, julyF_2025) \
    X(Months, AugustF_2025, augustF_2025) \
    X(Months, SeptemberF_2025, septemberF_2025) \
    X(Months, OctoberF_2025, octoberF_2025) \
    X(Months, NovemberF_2025, novemberF_2025) \
    X(Months, DecemberF_2025, decemberF_2025) \
    X(Months, JanuaryF_2026, januaryF_2026) \
    X(Months, FebruaryF_2026, februaryF_2026) \
    X(Months, MarchF_2026, marchF_2026) \
    X(Months, AprialF_2026, aprialF_2026) \
    X(Months, MayF_2026, mayF_2026) \
    X(Months, JuneF_2026, juneF_2026) \
    X(Months, JulyF_2026, julyF_2026) \
    X(Months, AugustF_2026, augustF_2026) \
    X(Months, SeptemberF_2026, septemberF_2026) \
    X(Months, OctoberF_2026, octoberF_2026) \
    X(Months, NovemberF_2026, novemberF_2026) \
    X(Months, DecemberF_2026, decemberF_2026) \
    X(Rashifal, Dhanu_2025, dhanu_2025) \
    X(Rashifal, Kanya_2025, kanya_2025) \
    X(Rashifal, Karka_2025, karka_2025) \
    X(Rashifal, Kumba_2025, kumba_2025) \
    X(Rashifal, Makara_2025, makara_2025) \
    X(Rashifal, Meena_2025, meena_2025) \
    X(Rashifal, Mesh_2025, mesh_2025) \
    X(Rashifal, Mithun_2025, mithun_2025) \
    X(Rashifal, Simha_2025, simha_2025) \
    X(Rashifal, Thula_2025, thula_2025) \
    X(Rashifal, Vrichika_2025, vrichika_2025) \
    X(Rashifal, Vrishabha_2025, vrishabha_2025)
