#pragma once
// The colour and opacity that cells of a feature's result show, read from the naming nodes of the feature's
// scope in their context, when the part keeps its colours on naming nodes. Legacy visual properties are not
// looked at.

#include "Host/Features/QORISpecObject.h"
#include "Host/Kernel/QORCell.h"
#include "Host/Runtime/QORList.h"
#include "Host/Visualization/QORVisPropertiesValues.h"

class QORBrpScope;

class QORZvrVisPropertiesAccess {
 public:
  QORZvrVisPropertiesAccess() = delete;

  /// Appends, for each cell found in the feature's scope, its red, green, blue and opacity (0 to 255) and a
  /// flag: for one cell 1 when both values are the context's defaults, else 2; for several cells 1 or 0, then
  /// 3 for a default cell when the colour met most often is a default, or 2 for the cells of that colour. The
  /// colour met most often (for one cell, its own) goes into `values`. The lists are not emptied first.
  static HRESULT GetCellsVisProperties(QORISpecObject_var& feature, QORListPtrQORCell& cells, QORRawCollint& red,
                                       QORRawCollint& green, QORRawCollint& blue, QORRawCollint& opacity,
                                       QORRawCollint& flags, QORVisPropertiesValues& values);
  /// The colours alone: a cell without node in the scope adds nothing.
  static HRESULT GetCellsVisProperties(QORISpecObject_var& feature, QORListPtrQORCell& cells, QORRawCollint& red,
                                       QORRawCollint& green, QORRawCollint& blue, QORRawCollint& opacity);

 private:
  /// How the colours of the cells are summed up.
  enum Mode : int { EachCell = 0, MostFrequentColour = 1 };
  /// The codes of one public form's breadcrumbs, which differ between the forms only by thousands.
  struct Codes {
    int noFeature, notAnElement, noCells, noScope, failed;
  };

  static HRESULT ReadFeature(QORISpecObject_var& feature, QORListPtrQORCell& cells, QORRawCollint& red,
                             QORRawCollint& green, QORRawCollint& blue, QORRawCollint& opacity, QORRawCollint& flags,
                             QORVisPropertiesValues& values, Mode mode, const Codes& codes);
  static HRESULT GetCellsVisPropertiesFromScope(QORBrpScope* scope, QORListPtrQORCell& cells, QORRawCollint& red,
                                                QORRawCollint& green, QORRawCollint& blue, QORRawCollint& opacity,
                                                QORRawCollint& flags, int mode, QORVisPropertiesValues& values);
};
