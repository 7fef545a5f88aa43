// The feature switches that the firmware's processes share.
#pragma once

#include <stdint.h>

#include "platform/linkage.h"

SIVO_BEGIN_DECLS

// The switches that the library reads.
typedef enum CoreFeature {
    FeatureKeepIniHandles = 0,  // a save keeps its INI handle for the next one
    FeatureDcmiThermalLimits = 47,
    FeatureExtendedPrivilege = 78,
    FeatureEncipheredPasswords = 208
} CoreFeature;

// A switch is on only while its element is exactly 1.
extern uint32_t g_corefeatures[];

static inline int isFeatureOn(CoreFeature feature) { return g_corefeatures[feature] == 1; }

SIVO_END_DECLS
