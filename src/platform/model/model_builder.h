#pragma once

#include "platform/model/model.h"
#include "platform/model/script.h"
#include "platform/model/slots.h"

namespace hm::modelling {

/// Carries out a model's lines, with those of its ancestors and parts. Throws ContentError at the first fault.
Model BuildModel(const ScriptLine& definition, const ScriptIndex& definitions, const Palette& palette);

}  // namespace hm::modelling
