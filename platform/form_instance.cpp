// The register of every window instance, so that all can be listed and destroyed
// together.
#include "platform/form_instance.h"

#include <algorithm>
#include <vector>

namespace platform {
namespace {

std::vector<FormInstanceBase*>& Instances() {
  static std::vector<FormInstanceBase*> instances;
  return instances;
}

}  // namespace

FormInstanceBase::FormInstanceBase() {
  Instances().push_back(this);
}

FormInstanceBase::~FormInstanceBase() {
  std::erase(Instances(), this);
}

std::vector<FormInstanceBase*> FormInstances() {
  return Instances();
}

void DestroyAllForms() {
  for (FormInstanceBase* instance : Instances())
    instance->Destroy();
}

}  // namespace platform
