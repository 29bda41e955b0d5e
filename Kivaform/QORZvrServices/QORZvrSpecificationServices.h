#pragma once
// Questions on the specification structure of features.

#include "Host/Runtime/QORList.h"
#include "Host/Runtime/QORString.h"

class QORZvrSpecificationServices {
 public:
  QORZvrSpecificationServices() = delete;

  /// Appends the boolean operations that consume a body; callers read the list, not the result.
  static HRESULT GetBooleanOperations(const QORBaseUnknown_var& body, QORListValQORBaseUnknown_var& operations);
  /// The features that point at the object through public links, with the name of each link when `names`
  /// is given; a B-rep feature is kept as itself with `keepBRep` 1, else as its visible feature.
  static HRESULT GetPublicPointings(const QORBaseUnknown_var& object, QORListValQORBaseUnknown_var& pointings,
                                    QORListValQORUnicodeString* names = nullptr, unsigned char keepBRep = 0);
  /// S_OK with the volume when the feature is the input of an inserted added volume.
  static HRESULT IsInputOfInsertAddedVolume(const QORBaseUnknown_var& feature, QORBaseUnknown_var& volume);
  /// S_OK with the inserted added volume when `input` (which may be empty) is an input of it through the
  /// "Add" feature `add`.
  static HRESULT IsInputOfInsertAddedVolume(const QORBaseUnknown_var& input, const QORBaseUnknown_var& add,
                                            QORBaseUnknown_var& volume);
  /// S_OK with the inserted body when the feature is the result of an inserted added volume.
  static HRESULT IsResultOfInsertAddedVolume(const QORBaseUnknown_var& feature, QORBaseUnknown_var& body);
  /// S_OK when the object is a boolean operation whose result is a volume; with `consumed` 1, its operand
  /// body must also be consumed by it.
  static HRESULT IsAVolumicBooleanOperation(const QORBaseUnknown_var& object, int consumed);
};
