#include "forms/registry.h"

namespace forms {

KindTable& builtInKinds() {
  // Filled by the registrations of the window kinds during static
  // initialisation; read-only once main runs.
  static KindTable table;
  return table;
}

}  // namespace forms
