#pragma once
// The colour-synchronisation options of copy-paste: whether the colours of a copy follow those of its source
// in general, on features, on sub-elements, or on either of the two. A part keeps its choice as data of its
// naming graph; a part that has none takes it once from the user settings, when the modeler's level allows.
//
// Each public operation takes any object of the part and clears its flag on entry; every failure leaves a
// breadcrumb and answers E_FAIL with the flag 0.

#include "Host/Runtime/QORBaseUnknown.h"

class QORZvrGraphicPropertiesModes {
 public:
  /// The item number of a colour-synchronisation option in the naming graph.
  enum ZvrGraphicPropertiesReportMode { GeneralMode = 1, OnFeatureMode = 2, OnSubElementsMode = 3 };
};

class QORCCPOptionsHelper {
 public:
  virtual ~QORCCPOptionsHelper() = default;

  /// The general mode; forced on by the FORCE_ATTR_COLORS_ON_CPARWL variable.
  HRESULT GetColorSynchroMode(const QORBaseUnknown_var& object, unsigned char& flag);
  /// 1 when the mode on features or the mode on sub-elements is on.
  HRESULT GetColorSynchroModeManage(const QORBaseUnknown_var& object, unsigned char& flag);
  /// On when the option on features is on and the general mode is not.
  HRESULT GetColorSynchroModeOnFeature(const QORBaseUnknown_var& object, unsigned char& flag);
  HRESULT GetColorSynchroModeOnSubElements(const QORBaseUnknown_var& object, unsigned char& flag);

 private:
  /// The stored option: 1, 0, or -1 while undecided.
  HRESULT GetCCPAttributeOnGraph(const QORBaseUnknown_var& object, int item, int& value);
  /// 1 when the level allows and the part has decided nothing but, at most, the general mode off.
  HRESULT CanUseSettingsForInitialization(const QORBaseUnknown_var& object, unsigned char& flag);
  /// Stores the three settings as the part's options.
  HRESULT InitCCPOptionsWithSettings(const QORBaseUnknown_var& object);
  /// An undecided option: initialises the part from the settings when allowed and asks `reread` again, else
  /// answers off.
  template <class Reread>
  HRESULT DecideFromSettings(const char* text, const QORBaseUnknown_var& object, unsigned char& flag, Reread&& reread);
};
