#pragma once
// The Purple Star chart the benchmarks write reports of: computed, stored as the
// chart's state and shown in the chart window.

#include "platform/forms.h"
#include "purplestar/chart/chartcalc.h"
#include "purplestar/display/frmpurplestarastrologydisplay.h"

inline frmPurpleStarAstrologyDisplay& showSampleChart() {
    const purplestar::ChartInput in{
        .name = QStringLiteral("ANNA LEE"), .day = 5, .month = 3, .year = 1985, .hour = 10, .minute = 30};
    purplestar::ChartModel model;
    purplestar::computeChart(in, model);
    purplestar::storeChartState(model.state);
    auto& chart = vb::Forms::get<frmPurpleStarAstrologyDisplay>();
    chart.ShowChart(model);
    chart.Show();
    return chart;
}
