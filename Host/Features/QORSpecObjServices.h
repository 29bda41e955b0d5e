#pragma once
// Services of the feature modeler on instances and their references: plugging an instance to another
// reference, and copying, instantiating, resetting and synchronising features with the pairs they leave.

#include <memory>

#include "Host/Features/QORBaseUnknown_Associations.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORISpecObject.h"

class QORSpecObjServices {
 public:
  QORSpecObjServices() = delete;
  /// Makes `instance` an instance of `reference`, whose type must be the instance's or one above it.
  /// `mode` -1 plugs without touching the instance's values, the only mode offered.
  static HRESULT PlugInstanceToReference(const QORISpecObject_var& instance, const QORISpecObject_var& reference,
                                         int mode);
  /// Makes `reference` the object the feature is an instance of, or cuts the feature from its reference when
  /// empty; `flag` is not used. E_FAIL for what is no feature, a start-up, or a reference whose type is not
  /// the feature's or one above it.
  static HRESULT ChangeReference(const QORISpecObject_var& feature, const QORISpecObject_var& reference, int flag);
  /// The keys of the attributes of that quality (-1: any) to which the feature gave a value of its own.
  static QORListValQORISpecAttrKey_var ListAttrKeysModified(const QORISpecAttrAccess_var& access, int quality);
  /// Whether the feature stands under a back-up type, taken because the library of its own type is missing:
  /// S_OK with the start-up it was made from (empty when the document gave none) when it or that start-up
  /// does, S_FALSE with an empty handle when neither does, E_FAIL for what is no feature.
  static HRESULT HasABackUpStartUp(const QORISpecObject_var& feature, QORISpecObject_var& backUp);
};

/// S_OK for a start-up; E_FAIL for any other feature and for what is no feature.
HRESULT QORSpecIsAStartUp(QORBaseUnknown* object);
/// S_OK for a feature of a catalog document; E_FAIL for any other feature and for what is no feature.
HRESULT QORSpecIsInCatalog(QORBaseUnknown* object);

/// Copies of the features in `container`, each with its components, in list order (an empty entry where one
/// could not be made). A clone is an instance of what its original is an instance of (of the original when
/// that is an instance of nothing); every original and
/// component is associated to its copy in `associations` when one is given.
std::unique_ptr<QORListValQORISpecObject_var> CloneByList(const QORListValQORISpecObject_var* list,
                                                          const QORIContainer_var& container,
                                                          QORBaseUnknown_Associations* associations);
/// The same, but each copy is an instance of the feature it was made from.
std::unique_ptr<QORListValQORISpecObject_var> InstanciateByList(const QORListValQORISpecObject_var* list,
                                                                const QORIContainer_var& container,
                                                                QORBaseUnknown_Associations* associations);
/// An instance of `instance` named `name` in `container`, made for a copy (`mode` is the copy's format,
/// which this modeler does not distinguish); empty when it cannot be made.
QORBaseUnknown_var InstanciateForCopy(const QORISpecObject_var& instance, const QORUnicodeString& name,
                                      const QORIContainer_var& container, const char* mode,
                                      QORBaseUnknown_Associations* associations);
/// Records in the table each component of `source` with the component at the same place in the tree of
/// `instance` (an instance made from it); the number of pairs recorded. `reserved` is not used.
int QORSpecMapComponents(const QORISpecObject_var& source, const QORISpecObject_var& instance,
                         QORBaseUnknown_Associations* associations, void* reserved);
/// The features of the container (start-ups left out, hidden ones included) whose shown name is `alias`, in
/// number order; a new list, empty when none.
std::unique_ptr<QORListValQORISpecObject_var> InstanceByAlias(const QORIContainer_var& container,
                                                              const QORUnicodeString& alias);
/// Gives each feature of `list` the values that the feature at the same position of `references` holds,
/// for the attributes both have that hold no component. Each reference is associated from the feature reset
/// to it, so that `WasAssociatedTo(reference)` is that feature.
void ResetByList(const QORListValQORISpecObject_var* list, const QORListValQORISpecObject_var* references,
                 QORBaseUnknown_Associations* associations);
/// Gives `feature` the values that its reference holds: for the attributes of `attributes` (every attribute
/// of the reference that holds no component when it is null), except those of `kept`. With `descendants`
/// not 0, each component of the feature is synchronised with its own reference the same way; with `add`
/// not 0, attributes that the feature lacks are added; with `rebuild` not 0, what changed is marked for
/// rebuild. Features whose reference is a start-up keep their values.
void QORSpecSmartSynchro(const QORISpecObject* feature, const QORListValQORISpecAttribute_var* attributes,
                         int descendants, const QORListValQORISpecAttribute_var* kept, int add, int rebuild);
