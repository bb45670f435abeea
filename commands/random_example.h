#pragma once

#include <string>

// What the random example needs of the main form. The window implements it
// over its edit boxes; tools without a window implement it over plain strings.
class RandomExampleForm {
public:
    virtual ~RandomExampleForm() = default;
    // Cost box `number` (1..12), found by the name "edit" followed by the number.
    virtual void SetBoxText(int number, const std::string& text) = 0;
    // Edit50: the total of the stocks and of the needs.
    virtual void ShowTotal(const std::string& text) = 0;
    // Edit13..Edit15: the stock of supplier 1..3.
    virtual void ShowStock(int supplier, const std::string& text) = 0;
    // Edit16..Edit19: the need of consumer 1..4.
    virtual void ShowNeed(int consumer, const std::string& text) = 0;
};

// Fills the cost boxes with 1..9 each and the stocks, needs and total with a
// random balanced problem: 18 draws of the generator, in a fixed order.
void FillRandomExample(RandomExampleForm& form);
