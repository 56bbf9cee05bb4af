/*
 * Takes the current mode and voltage entries of a TMainForm as the reference and compares the
 * other controls with them. It only reads the form, so it can run after any step of a test.
 * Differences are reported as GoogleTest failures, not returned.
 */
#pragma once

#include "tmainform.h"
#include "tthreejumper.h"
#include "ttwojumper.h"

#include <QCheckBox>
#include <QComboBox>
#include <QList>
#include <algorithm>
#include <gtest/gtest.h>

// What the mode and voltage logic promises the user whatever happened
// before: the jumper drawings, the termination check box and both lists
// tell the same story.
class TModeLogicCheck {
public:
    // Keeps a reference, so the form must outlive the checker.
    explicit TModeLogicCheck(const TMainForm &form) : Form(form) {}

    void ExpectDrawingsMatchTheLists() const
    {
        const int mode = Form.ModeCombo->currentIndex();
        const bool rs485 = mode == 2 || mode == 3;
        // Passing the comparison as the wanted state checks both directions. In mode 2 the
        // two-wire and RS-485 groups must be closed and the other two open.
        EXPECT_TRUE(AllClosed(RS232(), mode == 0)) << "mode " << mode;
        EXPECT_TRUE(AllClosed(RS422(), mode == 1)) << "mode " << mode;
        EXPECT_TRUE(AllClosed(TwoWire(), mode == 2)) << "mode " << mode;
        EXPECT_TRUE(AllClosed(RS485(), rs485)) << "mode " << mode;
        EXPECT_EQ(Form.TermJumper->Closed(), rs485 && Form.TermCheck->isChecked()) << "mode " << mode;
        EXPECT_EQ(Form.TermJumper->isEnabled(), rs485) << "mode " << mode;
        EXPECT_EQ(Form.TermCheck->isVisibleTo(Form.TermCheck->parentWidget()), rs485) << "mode " << mode;
        const int voltage = Form.VIOCombo->currentIndex();
        // Guards the array access below: with nothing selected the index is -1.
        ASSERT_TRUE(voltage >= 0 && voltage < 3) << "voltage entry " << voltage;
        const TJumperState states[] = {jsOpen, jsLeft, jsRight};
        EXPECT_EQ(Form.VIOJumper->JumperState(), states[voltage]) << "voltage entry " << voltage;
    }

private:
    // findChild gives null for an unknown name and AllClosed does not test for it, so these names
    // must match the form's object names.
    QList<TTwoJumper *> Group(const QList<const char *> &names) const
    {
        QList<TTwoJumper *> jumpers;
        for (const char *name : names)
            jumpers.append(Form.findChild<TTwoJumper *>(name));
        return jumpers;
    }
    QList<TTwoJumper *> RS232() const { return Group({"RS232JumperA", "RS232JumperB", "RS232JumperC"}); }
    QList<TTwoJumper *> RS422() const { return Group({"RS422JumperA", "RS422JumperB"}); }
    QList<TTwoJumper *> TwoWire() const { return Group({"TwoWireJumperA", "TwoWireJumperB"}); }
    QList<TTwoJumper *> RS485() const
    {
        return Group({"RS485JumperA", "RS485JumperB", "RS485JumperC", "RS485JumperD"});
    }

    // With closed false, every jumper must be open; a half-closed group fails either way.
    static bool AllClosed(const QList<TTwoJumper *> &group, bool closed)
    {
        return std::all_of(group.begin(), group.end(), [&](const TTwoJumper *j) { return j->Closed() == closed; });
    }

    const TMainForm &Form;
};
