// The one program-wide instance of a window. Touching it creates the window on
// first use (Form_Initialize) and loads it (Form_Load), as the original did.
#pragma once

#include <memory>
#include <vector>

#include "platform/form.h"

namespace platform {

class FormInstanceBase {
 public:
  FormInstanceBase();
  virtual ~FormInstanceBase();
  FormInstanceBase(const FormInstanceBase&) = delete;
  FormInstanceBase& operator=(const FormInstanceBase&) = delete;

  // The window, created and loaded as any touch does.
  virtual Form& Touch() = 0;
  // Whether the window is loaded; asking does not load it.
  virtual bool IsLoaded() const = 0;
  // Unloads the window when it is loaded.
  virtual void Unload() = 0;
  // Destroys the window object itself, fields and all: the next touch creates a
  // new one. The program does this to every window when it ends.
  virtual void Destroy() = 0;
  // A new window of the instance's kind apart from the instance, constructed
  // but neither initialized nor loaded, so that nothing of its loading runs:
  // for listing the controls and handlers a window has.
  virtual std::unique_ptr<Form> CreateApart() const = 0;
};

// Destroys every window of the program (see FormInstanceBase::Destroy).
void DestroyAllForms();

// Every window instance of the program, in the order they were constructed.
std::vector<FormInstanceBase*> FormInstances();

template <class T>
class FormInstance : public FormInstanceBase {
 public:
  // Touching the window loads it.
  T* operator->() { return &Get(); }
  T& operator*() { return Get(); }
  T& Get() {
    T& form = Created();
    form.Load();
    return form;
  }

  bool IsLoaded() const override { return form_ && form_->IsLoaded(); }
  void Show() { Created().Show(); }
  void Hide() {
    if (IsLoaded())
      form_->Hide();
  }
  void Unload() override {
    if (IsLoaded())
      form_->Unload();
  }
  Form& Touch() override { return Get(); }
  void Destroy() override { form_.reset(); }
  std::unique_ptr<Form> CreateApart() const override { return std::make_unique<T>(); }

 private:
  T& Created() {
    if (!form_) {
      form_ = std::make_unique<T>();
      static_cast<Form&>(*form_).Form_Initialize();
    }
    return *form_;
  }

  std::unique_ptr<T> form_;
};

}  // namespace platform
