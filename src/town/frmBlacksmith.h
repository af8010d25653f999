#pragma once
// The blacksmith: weapons and armour for sale, and anything priced bought back at half.

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "ui/PictureBox.h"
#include "ui/Screen.h"

namespace ef {

class frmBlacksmith : public Screen {
 public:
  explicit frmBlacksmith(Game& game);
  void load() override;

  // The two modes; the backpack's redraw enters Sell mode again while it is on.
  void enterbuymode();
  void entersellmode();

  QRadioButton* OptBuy;
  QRadioButton* OptSell;
  QListWidget* itemlistbox;
  QLabel* Label1;  // "Cost:"
  QLabel* lblCost;
  QLabel* Label2;  // "Power:"
  QLabel* lblpower;
  QPushButton* CmdPay;
  QPushButton* CmdInfo;
  QPushButton* CmdLeaveShop;
  PictureBox* Picture1;  // the two-handed sword

 private:
  // Pay's caption tells the mode: "Pay" buys, anything else sells.
  bool buying() const;
  QString selectedtext() const;
  void fill(const std::vector<std::string>& names);
  // Each row read with its figures: "Dagger, cost 15, power 2".
  void describerows();
  void rowselected();
  void pay();
  void info();
  void leave();
};

}  // namespace ef
