#pragma once
// A feature taken as a level of resolution of the naming: what designations made at that feature are known
// by. A level works in one of two modes. In edit mode it holds the feature itself. In linkable mode, when
// the part is shown from its stored B-rep data and its features are not at hand, it holds the feature's
// number (its #id) and the document, and asks the document's B-rep mode container what it needs.

#include <cstdint>

#include "Host/Documents/QORDocument.h"
#include "Host/Documents/QORIBindParameters.h"
#include "Host/Features/QORISpecObject.h"
#include "Host/Modeler/BRepAccess/QORIBRepAccess.h"
#include "Host/Modeler/Delegation/QORIBRepModeCont.h"
#include "Host/Modeler/Delegation/QORZvrViewEnum.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Runtime/QOROmxAny.h"
#include "Host/Runtime/QORUuid.h"
#include "Host/Runtime/QORWeakRef.h"

/// Kinds of tool a level lies in.
enum QORZvrSpecLevelType : int { ZvrSpecLevelUnknown = 0, ZvrSpecLevelSolid = 1, ZvrSpecLevelSurfacic = 2 };

class QORZvrSpecLevel {
 public:
  QORZvrSpecLevel() = default;
  QORZvrSpecLevel(const QORZvrSpecLevel& other) = default;
  /// An edit-mode level of the feature.
  explicit QORZvrSpecLevel(const QORISpecObject_var& feature);
  virtual ~QORZvrSpecLevel() = default;

  virtual QORZvrSpecLevel& operator=(const QORZvrSpecLevel& other);
  /// True when both levels name the same feature (by the feature in edit mode, else by number and document);
  /// two empty levels are equal.
  virtual bool Equals(const QORZvrSpecLevel& other) const;
  /// The feature of an edit-mode level; empty otherwise.
  virtual QORISpecObject_var GetSpecLevelFeature() const;
  /// Makes the level an edit-mode level of the feature (an empty feature empties it); S_OK.
  virtual HRESULT SetSpecLevelFeature(const QORISpecObject_var& feature);
  /// The level's number; E_FAIL, with 0, for an empty level.
  virtual HRESULT GetSpecLevelDiezele(int& number) const;
  /// The B-rep mode container the level was set with; E_FAIL when it was set with none.
  virtual HRESULT GetBRepModeCont(QORIBRepModeCont_var& container) const;
  /// The container the level was set with, else the B-rep mode container of the level's document.
  virtual HRESULT RetrieveBRepModeCont(QORIBRepModeCont_var& container) const;
  /// Makes the level a linkable-mode level of the number in the document. A number below 1 empties the
  /// level (S_OK); E_FAIL without document.
  virtual HRESULT SetSpecLevelDiezele(int number, QORDocument* document);
  /// The same with the B-rep mode container (its document is the level's); E_FAIL without container.
  virtual HRESULT SetSpecLevelDiezele(int number, const QORBaseUnknown_var& container);
  /// False for an empty level.
  virtual bool HasInformation() const;
  virtual void Reset();
  /// The update stamp of the feature, or the one its number has in the container.
  virtual HRESULT GetUpdateStamp(int& stamp) const;
  /// An edit-mode level is up to date when its feature is; a linkable one always is.
  virtual bool IsUpToDate() const;
  /// The synchro stamp of the feature's links under the key (QORIOmbLinkSynchroStamp); edit mode only.
  virtual HRESULT GetLinkSynchroStamp(const QOROmxAny& key, QOROmxAny& stamp) const;
  /// The number of the level's feature; 0 for an empty level.
  virtual int GetDiezele() const;
  /// The level's UUID: it names the feature within its document, the same in every session; E_FAIL for an
  /// empty level or a feature outside any document.
  virtual HRESULT GetUuid(QORUuid& uuid) const;
  /// The naming scope of the level's result-out in the view (the scope of the feature that stands for its
  /// result); null when there is none.
  virtual QORBrpScope* GetScopeResultOut(int view) const;
  /// The naming scope of the level's feature; null when there is none.
  virtual QORBrpScope* GetScope() const;
  /// Appends the cells of the scope (the level's own scope when null) that the naming graph knows; E_FAIL
  /// without scope or body.
  virtual HRESULT GetCells(QORBrpScope* scope, QORListValQORBaseUnknown_var& cells) const;
  /// The view the level's feature is seen in.
  virtual HRESULT GetCurrentView(QORZvrViewEnum& view) const;
  /// The level of the feature that stands for this one's result in the view.
  virtual HRESULT GetResultOutSpecLevel(int view, QORZvrSpecLevel& resultOut) const;
  /// The level of the feature's master (the shape whose result it holds); E_FAIL when it has none.
  virtual HRESULT GetMasterFeature(QORZvrSpecLevel& master) const;
  /// The mode the level is in, from its own data only.
  virtual bool IsEditMode_Fast() const;
  virtual bool IsLinkableMode_Fast() const;
  /// True when the level is in edit mode and its document is edited.
  virtual bool IsEditMode() const;
  /// S_OK when the level's mode is the one its document is in (edit mode in an edited document, linkable
  /// mode in one shown from its B-rep data), S_FALSE when not, E_FAIL for an empty level.
  virtual HRESULT IsCompatibleWithDesignMode() const;
  /// Puts the level into edit mode (the feature of its number in the context) or, for a null context, into
  /// linkable mode (its number in its document).
  virtual HRESULT Mute(QORBaseUnknown* namingContext);
  /// Puts the level into the mode of the model level.
  virtual HRESULT Mute(const QORZvrSpecLevel& model);
  /// The kind of tool the level lies in.
  virtual HRESULT GetType(QORZvrSpecLevelType& type) const;

  /// The document of the level; null for an empty level.
  QORDocument* GetDocument() const;
  /// The level of the feature whose naming scope this is.
  HRESULT InitFromScope(QORBrpScope* scope);
  /// The level of the support feature of the B-rep access.
  HRESULT InitWithSupportOf(const QORIBRepAccess_var& access);
  /// The level that the result of the level's feature is computed at; the host keeps no feature's result
  /// aside, so it is the level itself.
  HRESULT GetNotBufferedFeature(QORZvrSpecLevel& level) const;

  /// True when the document's features are at hand to be edited (its feature container loaded whole).
  static bool IsEditMode(QORDocument* document);
  /// The starting points of a B-rep access in the naming graph: the level of its support and its nodes.
  static HRESULT GetBRepAccessAmorces(QORDocument* document, const QORIBRepAccess_var& access, QORZvrSpecLevel& level,
                                      QORListPtrQORBrpObject& startObjects);
  /// Loads the feature container of the context's document when the bind parameters allow it; `loaded` says
  /// whether something was loaded.
  static HRESULT LoadMoreIfAllowed(QORIBindParameters* bind, const QORBaseUnknown_var& namingContext, int& loaded);

 private:
  QORISpecObject_var feature_;
  int number_ = 0;
  QORWeakRef<QORDocument> document_;
  QORWeakRef<QORBaseUnknown> container_;
};
