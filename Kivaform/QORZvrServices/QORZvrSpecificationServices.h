#pragma once
// Questions on the specification structure of features.

#include "Host/Features/QORISpecObject.h"
#include "Host/Runtime/QORList.h"
#include "Host/Runtime/QORString.h"

/// Reads the specification links of features as the structure-editing code needs them: the public
/// features a feature points at, those that point at it, the boolean operations that consume a body, and
/// the recognition of inserted added volumes. Public means what the user sees: links through internal
/// sub-objects are followed until a visible feature is reached. Every list of names runs parallel to its
/// list of features: the i-th name is that of the attribute through which the i-th feature was found.
class QORZvrSpecificationServices {
 public:
  QORZvrSpecificationServices() = delete;

  /// The public features that the feature points at through its input links and those of its internal
  /// components; a B-rep feature is kept as itself with `keepBRep` 1, else stands for its support's
  /// visible feature. The feature itself is never listed. S_OK.
  static HRESULT GetPublicPointed(const QORISpecObject_var& feature, QORListValQORBaseUnknown_var& pointed,
                                  QORListValQORUnicodeString* names = nullptr, unsigned char keepBRep = 0);
  /// Appends the boolean operations that consume a body; callers read the list, not the result.
  static HRESULT GetBooleanOperations(const QORBaseUnknown_var& body, QORListValQORBaseUnknown_var& operations);
  /// The features that point at the object through public links, with the name of each link when `names`
  /// is given; a B-rep feature is kept as itself with `keepBRep` 1, else as its visible feature.
  static HRESULT GetPublicPointings(const QORBaseUnknown_var& object, QORListValQORBaseUnknown_var& pointings,
                                    QORListValQORUnicodeString* names = nullptr, unsigned char keepBRep = 0);
  /// S_OK when no boolean operation under the object's body consumes, at any depth, the given body or the
  /// object's own body; S_FALSE when one does (a cycle), E_FAIL for an empty argument or an unreadable body.
  static HRESULT CheckBooleanOperationCyclicity(const QORBaseUnknown_var& object, const QORBaseUnknown_var& body);
  /// S_OK with the volume when the feature is the input of an inserted added volume.
  static HRESULT IsInputOfInsertAddedVolume(const QORBaseUnknown_var& feature, QORBaseUnknown_var& volume);
  /// S_OK with the inserted added volume when `input` (which may be empty) is an input of it through the
  /// "Add" feature `add`.
  static HRESULT IsInputOfInsertAddedVolume(const QORBaseUnknown_var& input, const QORBaseUnknown_var& add,
                                            QORBaseUnknown_var& volume);
  /// S_OK with the feature operated by the inserted body when the feature is the result of an inserted
  /// added volume.
  static HRESULT IsResultOfInsertAddedVolume(const QORBaseUnknown_var& feature, QORBaseUnknown_var& operated);
  /// S_OK when the object is a boolean operation whose result is a volume; with `checkOperand` 1, its operand
  /// body must also be consumed by it.
  static HRESULT IsAVolumicBooleanOperation(const QORBaseUnknown_var& object, int checkOperand);

 private:
  static void GetPublicPointed(const QORISpecObject_var& feature, unsigned char keepBRep,
                               QORListValQORBaseUnknown_var& pointed, QORListValQORUnicodeString* names,
                               QORListValQORBaseUnknown_var* visited, int depth);
  static HRESULT GetPublicFeature(const QORBaseUnknown_var& feature, QORBaseUnknown_var& visible);
  static HRESULT GetPointedBRepOrPublicFeature(const QORBaseUnknown_var& feature, unsigned char keepBRep,
                                               QORBaseUnknown_var& reported);
  static HRESULT GetPointingBRepOrPublicFeature(const QORBaseUnknown_var& feature, unsigned char keepBRep,
                                                QORBaseUnknown_var& reported);
};
