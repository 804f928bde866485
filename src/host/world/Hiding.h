#pragma once

#include <optional>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/scene/Ref.h"

namespace daytrip {

/// A child takes a thing that is three quarters covered for gone, and sees one that is less.
inline constexpr double kTakenForGone = 0.75;
/// A cover is measured on a grid of points, against pictures as they are drawn half opaque or
/// more, which can differ from the drawn frame by a tenth where things crowd; and so a thing comes
/// out a tenth before; and a landing that takes a thing past either mark is what hides it.
inline constexpr double kMostlyHidden = kTakenForGone - 0.1;
/// What has to move to be seen goes where no more than this share of it is hidden, where it can,
/// lest a plant that sways or a rough measure hide it again.
inline constexpr double kClearlyShown = 0.25;

/// More roles and things than this lying across the middle of a thing, on its floor, make a heap:
/// in a heap every spot hides something, and what lands there is measured no further, lest a
/// landing cost the more the more lies around it.
inline constexpr int kHeap = 6;

/// Whether the landing being judged has measured all the covers that it may.
bool measuresSpent();
/// Forgets what the judging of a landing has found out about the pictures that it measured; each
/// judging starts afresh and leaves nothing behind.
void forgetMeasured();

/// Where a child may scroll to look at a thing: to have it at these shares of the screen's width.
/// A view that follows a slope shows a thing only from one side.
inline constexpr double kLookingAt[] = {0.5, 0.1, 0.9, 0.3, 0.7};

class Item;
class Movable;
class Node;

/// The fixed item behind which a node lies so that no finger gets at it, or null.
Item* itemHiding(Movable& node);
/// The item that is drawn over the largest part of a node's picture, when what is drawn in front of
/// the node covers three quarters of it or more; else null. Fixed and loose things count alike,
/// and what is still falling counts where it will land.
Item* itemCovering(Movable& node);
/// Whether a node that has landed on the floor is kept from the finger by a fixed item, or is
/// covered three quarters or more by whatever is drawn in front of it, an item or a mere picture.
bool isHiddenLanded(Movable& node);
/// How much of a node on the floor does not show, from 0 to 1, as a child misses it: the share of
/// it that is covered, of a role's face too and counting half as much again, or all of it when a
/// fixed item keeps it from the finger or nothing of it is painted. Once `enough` of it is found
/// hidden it is measured no further, and the share answered is at least that.
double shareHidden(Movable& node, double enough = 1);
/// Whether a role or thing is worn: its wearer is judged for it, as a part of it.
bool isWorn(const Movable& thing);
/// Whether the node, where it stands, covers three quarters or more of a thing beside it on the
/// floor beneath it, at rest or where it will land, or held there by an item, that would show
/// without it; or a quarter or more of one on the floor that is so covered with it, whatever
/// covers the rest, which may be passing. In a heap it does.
bool hidesAnother(Movable& node);
/// Whether the node, where it stands, lies in a heap: more than `kHeap` roles and things of its
/// floor, shown, at rest or where they will land, lie across the middle of its box.
bool liesInHeap(Movable& node);
/// Has the node drawn in front of the roles and things of its floor whose boxes meet its own.
void drawInFrontOfThoseAround(Movable& node);
/// The roles and things at rest beside the node on its floor, or beside what holds it there, or
/// held there by items, and free to be taken, that it leaves three quarters covered or more where
/// they showed without it; and of those on the floor also those that it covers so by itself,
/// whatever else may pass in front of them, or that are so covered with it, of which it covers a
/// quarter or more, and which showed before it and what is still falling came. Only what lies
/// near is read.
std::vector<Ref<Movable>> hiddenBeside(Movable& node);
/// How far, in the world, a node has yet to fall: from where it is drawn to where it will land.
/// Nothing when it is not falling.
Point stillToFall(const Node& node);
Point stillToFall(const Movable& falling);
/// How far sideways, in the world, a node must go for a view that a child may scroll to to show
/// its box whole, when no such view shows most of its picture, as beyond the part of a floor that
/// the world scrolls to; nothing when one does, when moving sideways brings none closer, or while
/// a ride holds the view still.
std::optional<double> shiftIntoView(Movable& node);
/// What a node that has landed on the floor must come out in front of: the fixed item that keeps it
/// from the finger, else what covers most of it. Null when it can be seen and had.
Item* itemHidingLanded(Movable& node);
/// Has a node that is hidden so drawn in front of what hides it.
void drawInFrontIfHidden(Movable& node, Item* (*hiding)(Movable&) = itemHiding);

}  // namespace daytrip
