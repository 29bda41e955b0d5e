#pragma once
// Conversions of lists between the types the modeler uses inside and those of the public modeler
// interfaces.

#include "Host/Features/QORISpecObject.h"
#include "Host/Kernel/QORCell.h"
#include "Host/Kernel/QORFace.h"
#include "Host/Kernel/QORTopology.h"
#include "Host/Modeler/BRepAccess/QORIZviUseBRepAccess.h"
#include "Host/Modeler/BRepAccess/QORIZviUseTopoAccess.h"
#include "Host/Modeler/BRepFeatures/QORIZviUseMfBRep.h"
#include "Host/Modeler/Structure/QORIZviMechanicalFeature.h"

/// Each conversion appends to the output, after what it holds, every entry of the input asked for the
/// output's type. An entry that is null or does not offer that type is appended as null when `keepNulls` is
/// 1, and left out otherwise. The answer is S_FALSE for an empty input and S_OK otherwise.
class QORZvrZNDConversionsServices {
 public:
  QORZvrZNDConversionsServices() = delete;

  static HRESULT ConvertListForZND(const QORListValQORCell_var& input, QORListValQORFace_var& output, int keepNulls);
  static HRESULT ConvertListForZND(const QORListPtrQORCell& input, QORListValQORBaseUnknown_var& output, int keepNulls);
  static HRESULT ConvertListForZND(const QORListValQORBaseUnknown_var& input, QORListValQORCell_var& output,
                                   int keepNulls);
  static HRESULT ConvertListForZND(const QORListValQORBaseUnknown_var& input, QORListValQORFace_var& output,
                                   int keepNulls);
  static HRESULT ConvertListForZND(const QORListValQORBaseUnknown_var& input, QORListValQORTopology_var& output,
                                   int keepNulls);
  static HRESULT ConvertListForZND(const QORListValQORBaseUnknown_var& input,
                                   QORListValQORIZviMechanicalFeature_var& output, int keepNulls);
  static HRESULT ConvertListForZND(const QORListValQORBaseUnknown_var& input,
                                   QORListValQORIZviUseBRepAccess_var& output, int keepNulls);
  static HRESULT ConvertListForZND(const QORListValQORBaseUnknown_var& input, QORListValQORISpecObject_var& output,
                                   int keepNulls);
  static HRESULT ConvertListForZND(const QORListValQORIZviMechanicalFeature_var& input,
                                   QORListValQORBaseUnknown_var& output, int keepNulls);
  static HRESULT ConvertListForZND(const QORListValQORIZviMechanicalFeature_var& input,
                                   QORListValQORISpecObject_var& output, int keepNulls);
  static HRESULT ConvertListForZND(const QORListValQORIZviUseBRepAccess_var& input,
                                   QORListValQORBaseUnknown_var& output, int keepNulls);
  static HRESULT ConvertListForZND(const QORListValQORISpecObject_var& input, QORListValQORBaseUnknown_var& output,
                                   int keepNulls);
  static HRESULT ConvertListForZND(const QORListValQORISpecObject_var& input,
                                   QORListValQORIZviMechanicalFeature_var& output, int keepNulls);
  static HRESULT ConvertListForZND(const QORListValQORISpecObject_var& input, QORListValQORIZviUseMfBRep_var& output,
                                   int keepNulls);
  /// The cells that the B-rep features resolve to, as the public interfaces hand them out: the kernel
  /// objects themselves.
  static HRESULT ConvertListForZND(const QORListValQORBaseUnknown_var& cells, QORListValQORBaseUnknown_var& output,
                                   int keepNulls);
};
