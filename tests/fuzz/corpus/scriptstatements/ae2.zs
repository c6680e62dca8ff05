        # Quartz Fixture
            assembler.recipeBuilder()
            .inputs(<ore:gemCertusQuartz> * 2, <ore:stickSteel>)
            .EUt(8)
            .duration(100)
            .fluidInputs(<liquid:glowstone> * 144)
            .outputs(<appliedenergistics2:quartz_fixture> * 8)
            .buildAndRegister();
            val logicP = <appliedenergistics2:material:22>;
            assembler.recipeBuilder()
            .EUt(16)
            .duration(2400)
            .inputs(<ore:plateSilicon> * 2, <ore:plateRedAlloy> * 2)
            .outputs(logicP * 12)
            .fluidInputs(<liquid:soldering_alloy> * 72)
            .buildAndRegister();
