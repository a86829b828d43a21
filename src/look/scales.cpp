/*
 * Converts design positions and sizes to window pixels and finds top-level windows by object name.
 */
#include "look/scales.h"

#include <QApplication>
#include <QWidget>

#include "platform/numeric.h"
#include "state/state.h"

using platform::Round;

WindowScales scalesOf(const SharedState& s)
{
    return {s.WindowScaleX, s.WindowScaleY, s.WindowScale};
}

// Both terms are rounded on their own and then added.
int ScaleX(int x, int width, const WindowScales& s)
{
    // The second term keeps the centre in place: x = 100, width = 40, s.x = 1.5 and general = 1.25
    // give 150 + 5 = 155. The element is then 50 wide with its centre at 180, which is 1.5 * 120.
    return Round(x * s.x) + Round((s.x - s.general) * width / 2);
}

int ScaleY(int y, int height, const WindowScales& s)
{
    return Round(y * s.y) + Round((s.y - s.general) * height / 2);
}

int ScaleSize(int n, const WindowScales& s)
{
    return Round(n * s.general);
}

bool IsFormOpen(const QString& name)
{
    const QWidgetList forms = QApplication::topLevelWidgets();
    for (auto it = forms.crbegin(); it != forms.crend(); ++it)
        if ((*it)->objectName() == name) return true;
    return false;
}
