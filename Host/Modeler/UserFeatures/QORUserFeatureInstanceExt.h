#pragma once
// What an instance of a user feature says of the elements it is made of: the inputs it takes, each under the
// role its template gave it, are its external specifications; the member it gives out is what it publishes;
// and the keys of its result's nodes stand for the input of that role, or for what the member that made the
// node says of its own keys. It is what the modeler knows as a user feature, and is shown with the members it
// is made of after it. It holds its members itself, or through the user-feature specification it is the
// result of.

#include <vector>

#include "Host/Modeler/ExternalLinks/QORIExternalView.h"
#include "Host/Modeler/Structure/QORIFeatureRoles.h"
#include "Host/Modeler/UserFeatures/QORISpecificElement.h"
#include "Host/Modeler/UserFeatures/QORIUdfFeatureUser.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Host/Visualization/QORIZviExportVisu.h"

class QORUserFeatureInstanceExt : public QORISpecificElement,
                                  public QORIExternalView,
                                  public QORIUdfFeature,
                                  public QORIUdfFeatureUser,
                                  public QORIVisuChildren {
  QOR_CLASS(QORUserFeatureInstanceExt);

 public:
  /// Makes `input` the instance's input under the role, which is added to its roles when new. Each input
  /// lies in a link of its own, so that an input deleted leaves its role without input and every other
  /// input under its own role. E_INVALIDARG for an empty instance, role or input, or an instance that keeps
  /// no roles.
  static HRESULT TakeInput(const QORISpecObject_var& instance, const QORUnicodeString& role,
                           const QORISpecObject_var& input);
  /// The user-feature specification that the instance is the result of; empty when it holds its members
  /// itself.
  static QORISpecObject_var Specification(const QORISpecObject_var& instance);
  /// The features the instance is made of: those it holds, then those its specification holds for it.
  static QORListValQORISpecObject_var ListMembers(const QORISpecObject_var& instance);

  bool IsKeyQueryApplicable() override { return true; }
  /// A role gives the input taken under it; another key is answered by the first member that knows it.
  HRESULT GetObjectsOfKey(const QORUnicodeString& key, QORListValQORBaseUnknown_var& objects, bool& known) override;
  /// The roles under which the instance takes the element, in the order of its roles; E_INVALIDARG for an
  /// empty element.
  HRESULT GetRoleNames(const QORBaseUnknown_var& element, QORListValQORUnicodeString& names) override;
  int IsUsedUnder(const QORBaseUnknown_var& element, const QORUnicodeString& role) override;

  /// The instance itself points; what it points at is its inputs, each once, in order.
  HRESULT GetExternalSpecifications(QORListValQORISpecObject_var& pointing,
                                    QORListValQORISpecObject_var& external) override;
  /// The member it gives out as its result, when it has one.
  HRESULT GetPublishedSpecifications(QORListValQORISpecObject_var& published) override;
  int IsExternalViewShown() override { return 0; }

  /// The features the instance is made of, as `ListMembers` gives them.
  HRESULT GetMemberFeatures(std::unique_ptr<QORListValQORISpecObject_var>& members) override;

  /// In every view the instance shows the features it is made of after its own representation, nothing
  /// before it.
  HRESULT GetChildrenToVisualizeBeforeAndAfterMyRep(const QORUnicodeString& view, QORListValQORBaseUnknown_var& before,
                                                    QORListValQORBaseUnknown_var& after) override;

 private:
  struct Input {
    QORUnicodeString role;
    QORISpecObject_var feature;
  };
  /// The inputs with their roles, in the order of the roles; a role without an input counts for none.
  std::vector<Input> Inputs() const;
  QORListValQORISpecObject_var Members() const { return ListMembers(As<QORISpecObject>(Identity())); }
};
