#pragma once
// The colours and graphic properties of a feature and of its body, read before and after a reorder so
// that the reorder can tell what it changed.

#include <cstdint>

#include "Host/Visualization/QORVisPropertiesValues.h"

struct QORMfGraphicInformations {
  /// The colour, opacity and face properties of one feature, with the feature that owns each.
  struct Half {
    unsigned char colourSet = 0;
    std::uint32_t colourOwner = 0;
    QORVisPropertiesValues colour;
    unsigned char opacitySet = 0;
    std::uint32_t opacityOwner = 0;
    QORVisPropertiesValues opacity;
    unsigned char reservedSet = 0;  // carried, never filled
    std::uint32_t reservedOwner = 0;
    QORVisPropertiesValues reserved;
    QORVisPropertiesValues allProperties;
  };
  Half feature;
  Half body;
  unsigned char edgePropertiesSet = 0;
  QORVisPropertiesValues edgeProperties;
  unsigned char linePropertiesSet = 0;
  QORVisPropertiesValues lineProperties;
  unsigned char pointPropertiesSet = 0;
  QORVisPropertiesValues pointProperties;
};
