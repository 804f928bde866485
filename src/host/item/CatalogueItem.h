#pragma once

#include "host/item/DynamicNode.h"
#include "host/item/ItemRow.h"

namespace daytrip {

/// A loose item that does what its catalogue row says: it shows the picture of its tag and status,
/// answers a tap, and carries what is put on its shelves. Items that do more derive from it.
class CatalogueItem : public DynamicNode {
public:
    /// Without a class of its own, it judges what it is offered by its shelves alone.
    CatalogueItem(const Params& params, const ItemRow& row, bool ofItsOwnClass = true);

    void loadDisplay() override;
    void initData() override;
    void nodeTouchBegan(Movable& node) override;
    bool canBeTouch(Point world) const override;
    bool staticJudgeNode(Movable& node) override;
    bool takesDrops() const override;
    Rect dropArea() const override;
    void setNodeStatus(int status = 1) override;

    const ItemRow& row() const { return _row; }
    /// Whether it is willing to go on a shelf of `holder`.
    virtual bool suits(const Item& /*holder*/) const { return true; }

protected:
    void onLifted() override;
    void onTapped() override;

    /// Shows the look of the present tag and status.
    virtual void showLook();
    /// The catalogue's own picture, whatever the layout row asks for, with a suffix and ".png".
    std::string ownPicture(std::string_view suffix = {}) const;
    /// Adds a picture that shares the item's frame.
    Sprite& addOverlay(std::string_view path, double depth);
    /// The first static item under a box on the screen that is a `Partner`, or null.
    template <class Partner>
    static Item* partnerAt(const Rect& world) {
        for (Item* item : staticItemsAt(world)) {
            if (item->as<Partner>()) {
                return item;
            }
        }
        return nullptr;
    }

private:
    static std::vector<Item*> staticItemsAt(const Rect& world);

    int shownStatus() const;
    std::string picturePath() const;
    bool isShut() const;
    void spill();

    const ItemRow& _row;
    const bool _ofItsOwnClass;
    std::string _givenPicture;  ///< The layout row's own choice of picture,
    std::string _givenFolder;   ///< or of the folder for it.
    Ref<Sprite> _front;
    Ref<Sprite> _light;
};

}  // namespace daytrip
