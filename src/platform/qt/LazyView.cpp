#include "platform/qt/LazyView.h"

#include "platform/Numbers.h"
#include "platform/qt/Modules.h"

#include <dlfcn.h>

namespace zefro {

namespace {

const char* const kModuleName = "libzefro_view.so";
const char* const kEntry = "zefro_view_entries";
using Entries = const ViewEntries* (*)();

const ViewEntries*& loaded()
{
    static const ViewEntries* entries = nullptr;
    return entries;
}

// Without the chart: the settings are kept, nothing is drawn, copied or printed.
class NoChartGraph final : public GraphWidget {
public:
    using GraphWidget::GraphWidget;
    void setPrintDialog(PrintDialog) override {}
    QImage picture(qreal scale) const override
    {
        // A 300 by 200 widget at scale 2 gives 600 by 400 pixels, which the pixel ratio shows as
        // 300 by 200 again.
        QImage image((QSizeF(size()) * scale).toSize(), QImage::Format_RGB32);
        image.setDevicePixelRatio(scale);
        image.fill(Qt::white);
        return image;
    }
    bool choosePrinter() override { return false; }

protected:
    bool perform(int mode) override { return mode == Draw; }
};

} // namespace

QStringList ViewModuleCandidates() { return ModuleCandidates(kModuleName); }

QString LoadViewModule(const QStringList& candidates)
{
    const ViewEntries*& entries = loaded();
    if (entries)
        return {};
    void* module = RTLD_DEFAULT;
    // Looks first among the symbols the process already has; when the entry is there, no file is
    // opened and module stays RTLD_DEFAULT for the lookup below.
    if (!dlsym(module, kEntry)) {
        if (QString problem = OpenModule(candidates, kModuleName, kEntry, "view", &module); !problem.isEmpty())
            return problem;
    }
    entries = reinterpret_cast<Entries>(dlsym(module, kEntry))();
    return {};
}

const ViewEntries* View()
{
    WarnModuleMissing("no graphs, prints or drawn pictures", LoadViewModule(ViewModuleCandidates()));
    return loaded();
}

GraphWidget* NewGraphWidget(QWidget* parent)
{
    const ViewEntries* view = View();
    GraphWidget* graph = view ? view->newGraph(parent) : new NoChartGraph(parent);
    // The module has a copy of the platform library of its own, whose
    // language is never installed: the graph is told how to write figures.
    graph->setLocale(num::shownLocale());
    return graph;
}

bool LazyFormPrinter::print(QWidget& form)
{
    if (!real_) {
        if (const ViewEntries* view = View())
            real_.reset(view->newFormPrinter());
        else
            return false;
    }
    return real_->print(form);
}

} // namespace zefro
