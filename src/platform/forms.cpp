#include "platform/forms.h"
#include "platform/services.h"

#include <QCloseEvent>
#include <QHideEvent>
#include <algorithm>

namespace vb {
namespace {

struct Entry {
    std::type_index type;
    Form* form;
};

std::vector<Entry>& registry() {
    static std::vector<Entry> r;
    return r;
}
bool g_ending = false;
bool g_ended = false;

} // namespace

Form::Form(QWidget* parent) : QMainWindow(parent) {}

Form::~Form() {
    auto& r = registry();
    r.erase(std::remove_if(r.begin(), r.end(), [this](const Entry& e) { return e.form == this; }),
            r.end());
}

void Form::Show() {
    if (Forms::ending() || unloaded_)
        return;
    show();
    raise();
    activateWindow();
}

void Form::ShowModal() {
    if (Forms::ending() || unloaded_)
        return;
    modal_ = true;
    services().runModal(*this);
    modal_ = false;
}

void Form::Hide() {
    hide();
}

void Form::Unload() {
    Forms::unload(this);
}

void Form::closeEvent(QCloseEvent* event) {
    if (unloading_ || unloaded_ || Forms::ending()) {
        event->accept();
        return;
    }
    // The close box unloads; the window itself decides whether that is cancelled.
    event->ignore();
    Forms::unload(this);
}

void Form::hideEvent(QHideEvent* event) {
    QMainWindow::hideEvent(event);
    if (!event->spontaneous())
        emit hiddenOrUnloaded();
}

Form* Forms::findByType(std::type_index type) {
    for (const Entry& e : registry())
        if (e.type == type && !e.form->unloaded_)
            return e.form;
    return nullptr;
}

void Forms::load(std::type_index type, Form* form) {
    if (g_ending || g_ended) {
        // Nothing comes back while the program ends: a detached, unloaded instance.
        form->unloaded_ = true;
        form->deleteLater();
        return;
    }
    registry().push_back({type, form});
    form->Form_Load();
}

bool Forms::unload(Form* form) {
    if (!form || form->unloading_ || form->unloaded_)
        return form == nullptr || form->unloaded_;
    form->unloading_ = true;
    int cancel = 0;
    form->Form_Unload(cancel);
    if (cancel && !g_ending) {
        form->unloading_ = false;
        return false;
    }
    form->unloaded_ = true;
    auto& r = registry();
    r.erase(std::remove_if(r.begin(), r.end(), [form](const Entry& e) { return e.form == form; }),
            r.end());
    form->hide();
    emit form->hiddenOrUnloaded();
    form->deleteLater();
    return true;
}

std::vector<Form*> Forms::loaded() {
    std::vector<Form*> out;
    for (const Entry& e : registry())
        if (!e.form->unloaded_)
            out.push_back(e.form);
    return out;
}

void Forms::endProgram() {
    if (g_ending || g_ended)
        return;  // a nested call: the sweep already under way finishes the job
    g_ending = true;
    // Unload handlers may unload others; sweep until nothing is left.
    for (int guard = 0; guard < 1000; ++guard) {
        std::vector<Form*> left = loaded();
        if (left.empty())
            break;
        unload(left.front());
    }
    g_ending = false;
    g_ended = true;
    services().endProgram();
}

bool Forms::ending() {
    return g_ending || g_ended;
}

bool Forms::ended() {
    return g_ended;
}

void Forms::resetForTests() {
    std::vector<Form*> left = loaded();
    g_ending = true;
    for (Form* f : left)
        unload(f);
    g_ending = false;
    g_ended = false;
}

} // namespace vb
