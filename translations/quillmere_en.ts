<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
    <context>
        <name>Quillmere</name>
        <message>
            <source>方框内请添加该物品的命名空间ID</source>
            <translation>Type items' namespaced IDs in the boxes</translation>
        </message>
        <message>
            <source>修改工作台配方</source>
            <translation>Crafting table recipes</translation>
        </message>
        <message>
            <source>修改熔炉配方</source>
            <translation>Furnace recipes</translation>
        </message>
        <message>
            <source>模块化机械</source>
            <translation>Modular Machinery</translation>
        </message>
        <message>
            <source>通用机械</source>
            <translation>Mekanism</translation>
        </message>
        <message>
            <source>GameStages附属</source>
            <translation>GameStages add-ons</translation>
        </message>
        <message>
            <source>无中生有
</source>
            <translation>Ex Nihilo
</translation>
        </message>
        <message>
            <source>世界合成</source>
            <translation>In World Crafting</translation>
        </message>
        <message>
            <source>关于
</source>
            <translation>About
</translation>
        </message>
        <message>
            <source>导出为zs脚本
</source>
            <translation>Export script
</translation>
        </message>
        <message>
            <source>批量导入物品或方块id</source>
            <translation>Bulk import IDs</translation>
        </message>
        <message>
            <source>龙之研究</source>
            <translation>Draconic Evolution</translation>
        </message>
        <message>
            <source>导入游戏ID表</source>
            <translation>Import game IDs</translation>
        </message>
        <message>
            <source>crafttweaker.log 或 level.dat</source>
            <translation>crafttweaker.log or level.dat</translation>
        </message>
        <message>
            <source>所有文件</source>
            <translation>All files</translation>
        </message>
        <message>
            <source>关于</source>
            <translation>About</translation>
        </message>
        <message>
            <source>




Quillmere,版本号：V1.0.0.5


</source>
            <translation>




Quillmere, version V1.0.0.5


</translation>
        </message>
        <message>
            <source>中文</source>
            <translation>中文</translation>
        </message>
        <message>
            <source>导出</source>
            <translation>Export</translation>
        </message>
        <message>
            <source>写入脚本到</source>
            <translation>Write script to</translation>
        </message>
        <message>
            <source>格式(不填默认.zs)</source>
            <translation>Format (.zs)</translation>
        </message>
        <message>
            <source>选择</source>
            <translation>Choose</translation>
        </message>
        <message>
            <source>批量导入可以让你免受一行一行复制的痛苦！（每行一个）</source>
            <translation>Bulk import spares you copying line by line! (one per line)</translation>
        </message>
        <message>
            <source>写入</source>
            <translation>Write</translation>
        </message>
        <message>
            <source>合成</source>
            <translation>Crafting</translation>
        </message>
        <message>
            <source>移除一个配方</source>
            <translation>Remove a recipe</translation>
        </message>
        <message>
            <source>注释：删除这个物品所有合成方式只需要填写Output,其他模式要填写Output与Input，会删除用Input合成Output的合成方式</source>
            <translation>Note: to remove all of an item's recipes fill in Output only; other modes need Output and Input and remove the recipes making Output from Input</translation>
        </message>
        <message>
            <source>特殊要求！这里的命名ID前后要加尖括号“&lt;&gt;”，如
minecraft:egg变为&lt;minecraft:egg&gt;↓</source>
            <translation>Note! IDs here go in angle brackets &quot;&lt;&gt;&quot;, e.g.
minecraft:egg becomes &lt;minecraft:egg&gt;↓</translation>
        </message>
        <message>
            <source>添加一个配方</source>
            <translation>Add a recipe</translation>
        </message>
        <message>
            <source>合成↓(这里不需要填&quot;&lt;&gt;&quot;)</source>
            <translation>Result↓ (no &quot;&lt;&gt;&quot; needed here)</translation>
        </message>
        <message>
            <source>数量</source>
            <translation>Amount</translation>
        </message>
        <message>
            <source>合成名称（必填）</source>
            <translation>Name (required)</translation>
        </message>
        <message>
            <source>必点！把代码写入到总变量</source>
            <translation>Must press! Add the code to the script</translation>
        </message>
        <message>
            <source>熔炉</source>
            <translation>Furnace</translation>
        </message>
        <message>
            <source>删除熔炉配方</source>
            <translation>Remove furnace recipe</translation>
        </message>
        <message>
            <source>添加熔炉配方</source>
            <translation>Add furnace recipe</translation>
        </message>
        <message>
            <source>给予经验</source>
            <translation>XP given</translation>
        </message>
        <message>
            <source>添加燃料</source>
            <translation>Add fuel</translation>
        </message>
        <message>
            <source>燃料</source>
            <translation>Fuel</translation>
        </message>
        <message>
            <source>燃烧时间（tick）</source>
            <translation>Burn time (ticks)</translation>
        </message>
        <message>
            <source>注意！这里一次只能添加一次合成！请勿添加多次！</source>
            <translation>Note! Add only one recipe at a time here! Do not add several!</translation>
        </message>
        <message>
            <source>合成用机器id（必填）</source>
            <translation>Machine ID (required)</translation>
        </message>
        <message>
            <source>合成所需游戏刻</source>
            <translation>Recipe time in ticks</translation>
        </message>
        <message>
            <source>合成编号(务必英文)</source>
            <translation>Recipe number (in English letters)</translation>
        </message>
        <message>
            <source>创建合成起始代码（请填写完前两行后再点击，务必点击此按钮后再继续生成）</source>
            <translation>Start the recipe (fill in the first two rows first; press this before anything else)</translation>
        </message>
        <message>
            <source>能量设定</source>
            <translation>Set energy</translation>
        </message>
        <message>
            <source>数值</source>
            <translation>Value</translation>
        </message>
        <message>
            <source>增加物品输入</source>
            <translation>Add item input</translation>
        </message>
        <message>
            <source>物品损耗概率</source>
            <translation>Use chance</translation>
        </message>
        <message>
            <source>增加物品输出
</source>
            <translation>Add item output
</translation>
        </message>
        <message>
            <source>流体输入输出只需填写该流体的英文名（minecraft:water变为water）</source>
            <translation>Fluid inputs and outputs take the fluid's name only (minecraft:water becomes water)</translation>
        </message>
        <message>
            <source>增加流体输入</source>
            <translation>Add fluid input</translation>
        </message>
        <message>
            <source>增加流体输出
</source>
            <translation>Add fluid output
</translation>
        </message>
        <message>
            <source>清空</source>
            <translation>Clear</translation>
        </message>
        <message>
            <source>完成并导出为zs文件</source>
            <translation>Done: add to the .zs export</translation>
        </message>
        <message>
            <source>添加维度限制</source>
            <translation>Add dimension stage</translation>
        </message>
        <message>
            <source>解锁的阶段</source>
            <translation>Unlocking stage</translation>
        </message>
        <message>
            <source>锁定的维度id</source>
            <translation>Dimension ID</translation>
        </message>
        <message>
            <source>添加物品限制</source>
            <translation>Add item stage</translation>
        </message>
        <message>
            <source>锁定的物品id或矿物词典</source>
            <translation>Locked item ID or ore name</translation>
        </message>
        <message>
            <source>添加生物限制</source>
            <translation>Add mob stage</translation>
        </message>
        <message>
            <source>生物id</source>
            <translation>Mob ID</translation>
        </message>
        <message>
            <source>批量导入</source>
            <translation>Bulk</translation>
        </message>
        <message>
            <source>导入阶段</source>
            <translation>Import stages</translation>
        </message>
        <message>
            <source>添加阶段</source>
            <translation>Add stage</translation>
        </message>
        <message>
            <source>移除阶段</source>
            <translation>Remove stage</translation>
        </message>
        <message>
            <source>限制一个配方</source>
            <translation>Stage a recipe</translation>
        </message>
        <message>
            <source>限制工具制作</source>
            <translation>Stage tool building</translation>
        </message>
        <message>
            <source>限制合成这个物品</source>
            <translation>Stage crafting this item</translation>
        </message>
        <message>
            <source>物品ID</source>
            <translation>Item ID</translation>
        </message>
        <message>
            <source>限制用这个物品合成</source>
            <translation>Stage crafting with this item</translation>
        </message>
        <message>
            <source>限制部件制作</source>
            <translation>Stage part building</translation>
        </message>
        <message>
            <source>设置一个阶段的颜色</source>
            <translation>Set a stage's colour</translation>
        </message>
        <message>
            <source>匠魂改动，填写阶段</source>
            <translation>Tinkers': stage</translation>
        </message>
        <message>
            <source>限制合成这个mod
物品</source>
            <translation>Stage this mod's
items</translation>
        </message>
        <message>
            <source>限制Waila </source>
            <translation>Stage Waila </translation>
        </message>
        <message>
            <source>添加限制</source>
            <translation>Add restriction</translation>
        </message>
        <message>
            <source>没有这个阶段的玩家</source>
            <translation>Players without this stage</translation>
        </message>
        <message>
            <source>看不见方块</source>
            <translation>do not see the block</translation>
        </message>
        <message>
            <source>看不见物品</source>
            <translation>do not see the item</translation>
        </message>
        <message>
            <source>无中生有</source>
            <translation>Ex Nihilo</translation>
        </message>
        <message>
            <source>添加热值</source>
            <translation>Add heat source</translation>
        </message>
        <message>
            <source>方块</source>
            <translation>Block</translation>
        </message>
        <message>
            <source>热值</source>
            <translation>Heat</translation>
        </message>
        <message>
            <source>添加筛矿</source>
            <translation>Add sieve drop</translation>
        </message>
        <message>
            <source>选择筛网</source>
            <translation>Mesh</translation>
        </message>
        <message>
            <source>用(block)</source>
            <translation>In (block)</translation>
        </message>
        <message>
            <source>筛出</source>
            <translation>Drops</translation>
        </message>
        <message>
            <source>几率</source>
            <translation>Chance</translation>
        </message>
        <message>
            <source>石英磨具删除配方</source>
            <translation>Remove grinder recipe</translation>
        </message>
        <message>
            <source>增加压印器配方</source>
            <translation>Add inscriber recipe</translation>
        </message>
        <message>
            <source>合成→</source>
            <translation>Makes →</translation>
        </message>
        <message>
            <source>删除压印器配方</source>
            <translation>Remove inscriber recipe</translation>
        </message>
        <message>
            <source>物品id</source>
            <translation>Item ID</translation>
        </message>
        <message>
            <source>旧液体</source>
            <translation>Old fluid</translation>
        </message>
        <message>
            <source>物品</source>
            <translation>Item</translation>
        </message>
        <message>
            <source>新物品</source>
            <translation>New item</translation>
        </message>
        <message>
            <source>→爆炸→</source>
            <translation>→explosion→</translation>
        </message>
        <message>
            <source>把a材料仍入液体中，得到新的液体</source>
            <translation>Drop item a into a fluid to get a new fluid</translation>
        </message>
        <message>
            <source>概率</source>
            <translation>Chance</translation>
        </message>
        <message>
            <source>不稳定</source>
            <translation>Unstable</translation>
        </message>
        <message>
            <source>创建</source>
            <translation>Create</translation>
        </message>
        <message>
            <source>新液体</source>
            <translation>New fluid</translation>
        </message>
        <message>
            <source>省略模组名前缀，minecaft：water变成water</source>
            <translation>Without the mod prefix: minecraft:water becomes water</translation>
        </message>
        <message>
            <source>液体</source>
            <translation>Fluid</translation>
        </message>
        <message>
            <source>→燃烧→</source>
            <translation>→burning→</translation>
        </message>
        <message>
            <source>是否消耗液体</source>
            <translation>Uses up fluid</translation>
        </message>
        <message>
            <source>把a材料仍入液体中，得到新的物品</source>
            <translation>Item a into fluid → new item</translation>
        </message>
        <message>
            <source>这里所有的物品id要添加引号（minecraft:ice变为&quot;minecraft:ice&quot;）</source>
            <translation>Every item ID here goes in quotes (minecraft:ice becomes &quot;minecraft:ice&quot;)</translation>
        </message>
        <message>
            <source>添加合成原料（至多10个！）</source>
            <translation>Ingredients (10 at most!)</translation>
        </message>
        <message>
            <source>添加中间</source>
            <translation>Add middle</translation>
        </message>
        <message>
            <source>添加结尾</source>
            <translation>Add last</translation>
        </message>
        <message>
            <source>添加合成导入（至多1个！）</source>
            <translation>Add catalyst (1 at most!)</translation>
        </message>
        <message>
            <source>添加</source>
            <translation>Add</translation>
        </message>
        <message>
            <source>最后一个合成原料点这个↑</source>
            <translation>For the last ingredient press this↑</translation>
        </message>
        <message>
            <source>添加合成导出（至多1个！）</source>
            <translation>Add result (1 at most!)</translation>
        </message>
        <message>
            <source>添加合成能量需求（RF）</source>
            <translation>Add energy needed (RF)</translation>
        </message>
        <message>
            <source>合成等级</source>
            <translation>Tier</translation>
        </message>
        <message>
            <source>1为基础，2为飞龙，3为神龙，4为混沌
</source>
            <translation>1 basic, 2 wyvern, 3 draconic, 4 chaotic
</translation>
        </message>
        <message>
            <source>添加一个新合成</source>
            <translation>Add a new recipe</translation>
        </message>
        <message>
            <source>删除配方</source>
            <translation>Remove recipe</translation>
        </message>
        <message>
            <source>模式（必选）(结尾只能有一个！)</source>
            <translation>Mode (required) (only one last!)</translation>
        </message>
        <message>
            <source>完成并导出为json文件(.minecraft\config\fusioncfg)</source>
            <translation>Done: export as .json (.minecraft\config\fusioncfg)</translation>
        </message>
        <message>
            <source>通用机械魔改</source>
            <translation>Mekanism recipes</translation>
        </message>
        <message>
            <source>化学结晶器魔改</source>
            <translation>Chemical Crystallizer</translation>
        </message>
        <message>
            <source>输入（省略模组名前缀，minecaft：water变成water）</source>
            <translation>Input (no mod prefix: minecraft:water → water)</translation>
        </message>
        <message>
            <source>成品</source>
            <translation>Output</translation>
        </message>
        <message>
            <source>打开终端查看代码</source>
            <translation>Open the code terminal</translation>
        </message>
        <message>
            <source>删除配方-化学结晶器</source>
            <translation>Remove recipe: Crystallizer</translation>
        </message>
        <message>
            <source>删除所有配方-化学结晶器</source>
            <translation>Remove all: Crystallizer</translation>
        </message>
        <message>
            <source>化学溶解室魔改</source>
            <translation>Dissolution Chamber</translation>
        </message>
        <message>
            <source>输入</source>
            <translation>Input</translation>
        </message>
        <message>
            <source>成品（省略模组名前缀，minecaft：water变成water）</source>
            <translation>Output (no mod prefix: minecraft:water → water)</translation>
        </message>
        <message>
            <source>删除配方-化学溶解室</source>
            <translation>Remove recipe: Dissolution</translation>
        </message>
        <message>
            <source>删除所有配方-化学溶解室</source>
            <translation>Remove all: Dissolution</translation>
        </message>
        <message>
            <source>化学灌注器魔改</source>
            <translation>Chemical Infuser</translation>
        </message>
        <message>
            <source>删除配方-化学灌注器</source>
            <translation>Remove: Infuser</translation>
        </message>
        <message>
            <source>删除所有配方-化学灌注器</source>
            <translation>Remove all: Infuser</translation>
        </message>
        <message>
            <source>更多</source>
            <translation>More</translation>
        </message>
        <message>
            <source>魔改代码终端</source>
            <translation>Code terminal</translation>
        </message>
        <message>
            <source>更新</source>
            <translation>Update</translation>
        </message>
        <message>
            <source>mek机器选择</source>
            <translation>Mekanism machines</translation>
        </message>
        <message>
            <source>化学压射室</source>
            <translation>Injection Chamber</translation>
        </message>
        <message>
            <source>化学氧化机</source>
            <translation>Chemical Oxidizer</translation>
        </message>
        <message>
            <source>化学清洗机</source>
            <translation>Chemical Washer</translation>
        </message>
        <message>
            <source>融合机</source>
            <translation>Combiner</translation>
        </message>
        <message>
            <source>磨粉机</source>
            <translation>Crusher</translation>
        </message>
        <message>
            <source>电解分离器</source>
            <translation>Electrolytic Separator</translation>
        </message>
        <message>
            <source>充能冶炼炉</source>
            <translation>Energized Smelter</translation>
        </message>
        <message>
            <source>富集仓</source>
            <translation>Enrichment Chamber</translation>
        </message>
        <message>
            <source>冶金灌注机</source>
            <translation>Metallurgic Infuser</translation>
        </message>
        <message>
            <source>锇压缩机</source>
            <translation>Osmium Compressor</translation>
        </message>
        <message>
            <source>精密锯木厂</source>
            <translation>Precision Sawmill</translation>
        </message>
        <message>
            <source>加压反应室</source>
            <translation>Reaction Chamber</translation>
        </message>
        <message>
            <source>太阳能中子活化器</source>
            <translation>Solar Neutron Activator</translation>
        </message>
        <message>
            <source>热力蒸馏塔</source>
            <translation>Thermal Evaporation</translation>
        </message>
        <message>
            <source>添加富集仓配方</source>
            <translation>Add recipe</translation>
        </message>
        <message>
            <source>删除富集仓配方</source>
            <translation>Remove recipe</translation>
        </message>
        <message>
            <source>删除富集仓全部配方</source>
            <translation>Remove all recipes</translation>
        </message>
        <message>
            <source>添加磨粉机配方</source>
            <translation>Add recipe</translation>
        </message>
        <message>
            <source>删除磨粉机配方</source>
            <translation>Remove recipe</translation>
        </message>
        <message>
            <source>删除磨粉机全部配方</source>
            <translation>Remove all recipes</translation>
        </message>
        <message>
            <source>添加融合机配方</source>
            <translation>Add recipe</translation>
        </message>
        <message>
            <source>删除融合机配方</source>
            <translation>Remove recipe</translation>
        </message>
        <message>
            <source>删除融合机所有配方</source>
            <translation>Remove all recipes</translation>
        </message>
        <message>
            <source>添加充能冶炼炉配方</source>
            <translation>Add recipe</translation>
        </message>
        <message>
            <source>删除充能冶炼炉配方</source>
            <translation>Remove recipe</translation>
        </message>
        <message>
            <source>删除充能冶炼炉全部配方</source>
            <translation>Remove all recipes</translation>
        </message>
        <message>
            <source>删除精密锯木厂所有配方</source>
            <translation>Remove all recipes</translation>
        </message>
        <message>
            <source>添加精密锯木厂配方</source>
            <translation>Add recipe</translation>
        </message>
        <message>
            <source>创建冶金灌注机配方</source>
            <translation>Add recipe</translation>
        </message>
        <message>
            <source>选择注入材料</source>
            <translation>Infusion type</translation>
        </message>
        <message>
            <source>注入材料消耗数量</source>
            <translation>Infusion amount</translation>
        </message>
        <message>
            <source>删除冶金灌注机配方</source>
            <translation>Remove recipe</translation>
        </message>
        <message>
            <source>删除所有冶金灌注机配方</source>
            <translation>Remove all recipes</translation>
        </message>
        <message>
            <source>添加锇压缩机配方</source>
            <translation>Add recipe</translation>
        </message>
        <message>
            <source>删除锇压缩机配方</source>
            <translation>Remove recipe</translation>
        </message>
        <message>
            <source>删除所有锇压缩机配方</source>
            <translation>Remove all recipes</translation>
        </message>
        <message>
            <source>输入（气体）（省略模组名前缀，minecaft：water变成water）</source>
            <translation>Input (gas) (no mod prefix: minecraft:water → water)</translation>
        </message>
        <message>
            <source>添加化学压射室配方</source>
            <translation>Add recipe</translation>
        </message>
        <message>
            <source>删除化学压射室配方</source>
            <translation>Remove recipe</translation>
        </message>
        <message>
            <source>删除化学压射室所有配方</source>
            <translation>Remove all recipes</translation>
        </message>
        <message>
            <source>输出（气体）（省略模组名前缀，minecaft：water变成water）</source>
            <translation>Output (gas) (no mod prefix: minecraft:water → water)</translation>
        </message>
        <message>
            <source>添加化学氧化机配方</source>
            <translation>Add recipe</translation>
        </message>
        <message>
            <source>删除化学氧化机配方</source>
            <translation>Remove recipe</translation>
        </message>
        <message>
            <source>输出（省略模组名前缀，minecaft：water变成water）</source>
            <translation>Output (no mod prefix: minecraft:water → water)</translation>
        </message>
        <message>
            <source>删除化学氧化机所有配方</source>
            <translation>Remove all recipes</translation>
        </message>
        <message>
            <source>添加化学清洗机配方</source>
            <translation>Add recipe</translation>
        </message>
        <message>
            <source>删除化学清洗机配方</source>
            <translation>Remove recipe</translation>
        </message>
        <message>
            <source>删除化学清洗机所有配方</source>
            <translation>Remove all recipes</translation>
        </message>
        <message>
            <source>耗电（rf）</source>
            <translation>Energy (RF)</translation>
        </message>
        <message>
            <source>添加电解分离器配方</source>
            <translation>Add recipe</translation>
        </message>
        <message>
            <source>删除电解分离器配方</source>
            <translation>Remove recipe</translation>
        </message>
        <message>
            <source>删除电解分离器所有配方</source>
            <translation>Remove all recipes</translation>
        </message>
        <message>
            <source>添加加压反应室配方</source>
            <translation>Add recipe</translation>
        </message>
        <message>
            <source>输入（流体）（省略模组名前缀，minecaft：water变成water）</source>
            <translation>Input (fluid) (no mod prefix: minecraft:water → water)</translation>
        </message>
        <message>
            <source>时间（tick）</source>
            <translation>Time (ticks)</translation>
        </message>
        <message>
            <source>删除加压反应室所有配方</source>
            <translation>Remove all recipes</translation>
        </message>
        <message>
            <source>输入（液体）（省略模组名前缀，minecaft：water变成water）</source>
            <translation>Input (fluid) (no mod prefix: minecraft:water → water)</translation>
        </message>
        <message>
            <source>输出（液体）（省略模组名前缀，minecaft：water变成water）</source>
            <translation>Output (fluid) (no mod prefix: minecraft:water → water)</translation>
        </message>
        <message>
            <source>添加热力蒸馏塔配方</source>
            <translation>Add recipe</translation>
        </message>
        <message>
            <source>添加太阳能中子活化器配方</source>
            <translation>Add recipe</translation>
        </message>
        <message>
            <source>导出为zs脚本
</source>
            <comment>tooltip</comment>
            <translation>Export as .zs script</translation>
        </message>
        <message>
            <source>批量导入物品或方块id</source>
            <comment>tooltip</comment>
            <translation>Bulk import item or block IDs</translation>
        </message>
        <message>
            <source>格式(不填默认.zs)</source>
            <comment>tooltip</comment>
            <translation>Format (.zs when left empty)</translation>
        </message>
        <message>
            <source>合成名称（必填）</source>
            <comment>tooltip</comment>
            <translation>Recipe name (required)</translation>
        </message>
        <message>
            <source>物品损耗概率</source>
            <comment>tooltip</comment>
            <translation>Chance that the item is used up</translation>
        </message>
        <message>
            <source>用(block)</source>
            <comment>tooltip</comment>
            <translation>The block the sieve takes</translation>
        </message>
        <message>
            <source>石英磨具删除配方</source>
            <comment>tooltip</comment>
            <translation>Remove a Quartz Grindstone recipe</translation>
        </message>
        <message>
            <source>把a材料仍入液体中，得到新的物品</source>
            <comment>tooltip</comment>
            <translation>Drop item a into a fluid to get a new item</translation>
        </message>
        <message>
            <source>添加合成原料（至多10个！）</source>
            <comment>tooltip</comment>
            <translation>Add ingredients (10 at most!)</translation>
        </message>
        <message>
            <source>化学溶解室魔改</source>
            <comment>tooltip</comment>
            <translation>Chemical Dissolution Chamber</translation>
        </message>
        <message>
            <source>删除配方-化学灌注器</source>
            <comment>tooltip</comment>
            <translation>Remove a Chemical Infuser recipe</translation>
        </message>
        <message>
            <source>删除所有配方-化学灌注器</source>
            <comment>tooltip</comment>
            <translation>Remove every Chemical Infuser recipe</translation>
        </message>
        <message>
            <source>化学压射室</source>
            <comment>tooltip</comment>
            <translation>Chemical Injection Chamber</translation>
        </message>
        <message>
            <source>加压反应室</source>
            <comment>tooltip</comment>
            <translation>Pressurized Reaction Chamber</translation>
        </message>
        <message>
            <source>添加富集仓配方</source>
            <comment>tooltip</comment>
            <translation>Add an Enrichment Chamber recipe</translation>
        </message>
        <message>
            <source>删除富集仓配方</source>
            <comment>tooltip</comment>
            <translation>Remove an Enrichment Chamber recipe</translation>
        </message>
        <message>
            <source>删除富集仓全部配方</source>
            <comment>tooltip</comment>
            <translation>Remove every Enrichment Chamber recipe</translation>
        </message>
        <message>
            <source>添加磨粉机配方</source>
            <comment>tooltip</comment>
            <translation>Add a Crusher recipe</translation>
        </message>
        <message>
            <source>删除磨粉机配方</source>
            <comment>tooltip</comment>
            <translation>Remove a Crusher recipe</translation>
        </message>
        <message>
            <source>删除磨粉机全部配方</source>
            <comment>tooltip</comment>
            <translation>Remove every Crusher recipe</translation>
        </message>
        <message>
            <source>添加融合机配方</source>
            <comment>tooltip</comment>
            <translation>Add a Combiner recipe</translation>
        </message>
        <message>
            <source>删除融合机配方</source>
            <comment>tooltip</comment>
            <translation>Remove a Combiner recipe</translation>
        </message>
        <message>
            <source>删除融合机所有配方</source>
            <comment>tooltip</comment>
            <translation>Remove every Combiner recipe</translation>
        </message>
        <message>
            <source>添加充能冶炼炉配方</source>
            <comment>tooltip</comment>
            <translation>Add an Energized Smelter recipe</translation>
        </message>
        <message>
            <source>删除充能冶炼炉配方</source>
            <comment>tooltip</comment>
            <translation>Remove an Energized Smelter recipe</translation>
        </message>
        <message>
            <source>删除充能冶炼炉全部配方</source>
            <comment>tooltip</comment>
            <translation>Remove every Energized Smelter recipe</translation>
        </message>
        <message>
            <source>删除精密锯木厂所有配方</source>
            <comment>tooltip</comment>
            <translation>Remove every Precision Sawmill recipe</translation>
        </message>
        <message>
            <source>添加精密锯木厂配方</source>
            <comment>tooltip</comment>
            <translation>Add a Precision Sawmill recipe</translation>
        </message>
        <message>
            <source>创建冶金灌注机配方</source>
            <comment>tooltip</comment>
            <translation>Add a Metallurgic Infuser recipe</translation>
        </message>
        <message>
            <source>删除冶金灌注机配方</source>
            <comment>tooltip</comment>
            <translation>Remove a Metallurgic Infuser recipe</translation>
        </message>
        <message>
            <source>删除所有冶金灌注机配方</source>
            <comment>tooltip</comment>
            <translation>Remove every Metallurgic Infuser recipe</translation>
        </message>
        <message>
            <source>添加锇压缩机配方</source>
            <comment>tooltip</comment>
            <translation>Add an Osmium Compressor recipe</translation>
        </message>
        <message>
            <source>删除锇压缩机配方</source>
            <comment>tooltip</comment>
            <translation>Remove an Osmium Compressor recipe</translation>
        </message>
        <message>
            <source>删除所有锇压缩机配方</source>
            <comment>tooltip</comment>
            <translation>Remove every Osmium Compressor recipe</translation>
        </message>
        <message>
            <source>添加化学压射室配方</source>
            <comment>tooltip</comment>
            <translation>Add a Chemical Injection Chamber recipe</translation>
        </message>
        <message>
            <source>删除化学压射室配方</source>
            <comment>tooltip</comment>
            <translation>Remove a Chemical Injection Chamber recipe</translation>
        </message>
        <message>
            <source>删除化学压射室所有配方</source>
            <comment>tooltip</comment>
            <translation>Remove every Chemical Injection Chamber recipe</translation>
        </message>
        <message>
            <source>添加化学氧化机配方</source>
            <comment>tooltip</comment>
            <translation>Add a Chemical Oxidizer recipe</translation>
        </message>
        <message>
            <source>删除化学氧化机配方</source>
            <comment>tooltip</comment>
            <translation>Remove a Chemical Oxidizer recipe</translation>
        </message>
        <message>
            <source>删除化学氧化机所有配方</source>
            <comment>tooltip</comment>
            <translation>Remove every Chemical Oxidizer recipe</translation>
        </message>
        <message>
            <source>添加化学清洗机配方</source>
            <comment>tooltip</comment>
            <translation>Add a Chemical Washer recipe</translation>
        </message>
        <message>
            <source>删除化学清洗机配方</source>
            <comment>tooltip</comment>
            <translation>Remove a Chemical Washer recipe</translation>
        </message>
        <message>
            <source>删除化学清洗机所有配方</source>
            <comment>tooltip</comment>
            <translation>Remove every Chemical Washer recipe</translation>
        </message>
        <message>
            <source>添加电解分离器配方</source>
            <comment>tooltip</comment>
            <translation>Add an Electrolytic Separator recipe</translation>
        </message>
        <message>
            <source>删除电解分离器配方</source>
            <comment>tooltip</comment>
            <translation>Remove an Electrolytic Separator recipe</translation>
        </message>
        <message>
            <source>删除电解分离器所有配方</source>
            <comment>tooltip</comment>
            <translation>Remove every Electrolytic Separator recipe</translation>
        </message>
        <message>
            <source>添加加压反应室配方</source>
            <comment>tooltip</comment>
            <translation>Add a Pressurized Reaction Chamber recipe</translation>
        </message>
        <message>
            <source>删除加压反应室所有配方</source>
            <comment>tooltip</comment>
            <translation>Remove every Pressurized Reaction Chamber recipe</translation>
        </message>
        <message>
            <source>添加热力蒸馏塔配方</source>
            <comment>tooltip</comment>
            <translation>Add a Thermal Evaporation recipe</translation>
        </message>
        <message>
            <source>添加太阳能中子活化器配方</source>
            <comment>tooltip</comment>
            <translation>Add a Solar Neutron Activator recipe</translation>
        </message>
        <message>
            <source>更多配方</source>
            <translation>More recipes</translation>
        </message>
        <message>
            <source>工作台（更多）</source>
            <translation>Crafting table (more)</translation>
        </message>
        <message>
            <source>按名称移除配方</source>
            <translation>Remove recipe by name</translation>
        </message>
        <message>
            <source>配方名称</source>
            <translation>Recipe name</translation>
        </message>
        <message>
            <source>填写JEI显示的配方名称（modid:name），
如minecraft:stick</source>
            <translation>The recipe name JEI shows (modid:name),
e.g. minecraft:stick</translation>
        </message>
        <message>
            <source>添加无序配方</source>
            <translation>Add shapeless recipe</translation>
        </message>
        <message>
            <source>无序配方：
填null或留空的
格子不算在内</source>
            <translation>Shapeless:
slots left empty or
null do not count</translation>
        </message>
        <message>
            <source>添加镜像有序配方</source>
            <translation>Add mirrored shaped recipe</translation>
        </message>
        <message>
            <source>移除并隐藏</source>
            <translation>Remove and hide</translation>
        </message>
        <message>
            <source>物品id或矿物词典</source>
            <translation>Item ID or ore name</translation>
        </message>
        <message>
            <source>删除它的全部合成并在JEI里隐藏</source>
            <translation>Removes all its recipes and hides it in JEI</translation>
        </message>
        <message>
            <source>隐藏物品</source>
            <translation>Hide item</translation>
        </message>
        <message>
            <source>只在JEI里隐藏，合成不变</source>
            <translation>Hides it in JEI only, recipes stay</translation>
        </message>
        <message>
            <source>添加物品</source>
            <translation>Add item</translation>
        </message>
        <message>
            <source>隐藏分类</source>
            <translation>Hide category</translation>
        </message>
        <message>
            <source>分类UID</source>
            <translation>Category UID</translation>
        </message>
        <message>
            <source>如minecraft.crafting、
minecraft.smelting</source>
            <translation>e.g. minecraft.crafting,
minecraft.smelting</translation>
        </message>
        <message>
            <source>添加描述</source>
            <translation>Add description</translation>
        </message>
        <message>
            <source>描述文字</source>
            <translation>Description</translation>
        </message>
        <message>
            <source>勾选“批量导入”时，上次批量导入的每个id各写一句，
不用左边方框里的id</source>
            <translation>With &quot;Bulk&quot; ticked, one statement for each ID of the last bulk import,
not the ID in the box on the left</translation>
        </message>
        <message>
            <source>合成用机器id（必填）</source>
            <comment>tooltip</comment>
            <translation>The ID of the machine that runs the recipe (required)</translation>
        </message>
        <message>
            <source>批量导入</source>
            <comment>tooltip</comment>
            <translation>Bulk import: one statement for each ID of the last bulk import</translation>
        </message>
        <message>
            <source>匠魂改动，填写阶段</source>
            <comment>tooltip</comment>
            <translation>Tinkers' Construct changes: fill in the stage</translation>
        </message>
        <message>
            <source>整合包</source>
            <translation>Pack</translation>
        </message>
        <message>
            <source>选择整合包文件夹</source>
            <translation>Choose the pack folder</translation>
        </message>
        <message>
            <source>清除</source>
            <translation>Clear</translation>
        </message>
        <message>
            <source>检查整合包脚本</source>
            <translation>Check the pack's scripts</translation>
        </message>
        <message>
            <source>文件</source>
            <translation>File</translation>
        </message>
        <message>
            <source>行:列</source>
            <translation>Line:col</translation>
        </message>
        <message>
            <source>问题</source>
            <translation>Problem</translation>
        </message>
        <message>
            <source>最接近的ID</source>
            <translation>Nearest ID</translation>
        </message>
        <message>
            <source>来源</source>
            <translation>Found by</translation>
        </message>
        <message>
            <source>本文件问题数</source>
            <translation>In this file</translation>
        </message>
        <message>
            <source>该行内容</source>
            <translation>The line</translation>
        </message>
        <message>
            <source>锁定的维度id</source>
            <comment>tooltip</comment>
            <translation>The ID of the locked dimension</translation>
        </message>
        <message>
            <source>选择客户端jar</source>
            <translation>Choose client jar</translation>
        </message>
        <message>
            <source>选择 Minecraft 1.12.2 的客户端 jar</source>
            <translation>Choose the Minecraft 1.12.2 client jar</translation>
        </message>
        <message>
            <source>jar 文件</source>
            <translation>jar files</translation>
        </message>
        <message>
            <source>方法</source>
            <translation>Method</translation>
        </message>
        <message>
            <source>搜索</source>
            <translation>Search</translation>
        </message>
        <message>
            <source>模组</source>
            <translation>Mod</translation>
        </message>
        <message>
            <source>机器</source>
            <translation>Machine</translation>
        </message>
        <message>
            <source>操作</source>
            <translation>Action</translation>
        </message>
        <message>
            <source>按模组、机器、操作（中文或英文）、类名或方法名搜索；选了整合包时，整合包里有的模组排在前面。</source>
            <translation>Search by mod, machine, action (in Chinese or English), class or method name; with a pack chosen, the pack's mods come first.</translation>
        </message>
        <message>
            <source>填写这个方法</source>
            <translation>Fill in this method</translation>
        </message>
        <message>
            <source>生成语句</source>
            <translation>Write the statement</translation>
        </message>
        <message>
            <source>可不填</source>
            <translation>optional</translation>
        </message>
        <message>
            <source>导出到文件</source>
            <translation>Export to file</translation>
        </message>
        <message>
            <source>CraftTweaker 脚本</source>
            <translation>CraftTweaker scripts</translation>
        </message>
        <message>
            <source>龙之研究配方</source>
            <translation>Draconic Evolution fusion recipes</translation>
        </message>
        <message>
            <source>脚本中的语句</source>
            <translation>Statements in the scripts</translation>
        </message>
        <message>
            <source>行</source>
            <translation>Line</translation>
        </message>
        <message>
            <source>所在</source>
            <translation>Where</translation>
        </message>
        <message>
            <source>语句</source>
            <translation>Statement</translation>
        </message>
        <message>
            <source>在表单里打开</source>
            <translation>Open in its form</translation>
        </message>
        <message>
            <source>替换原语句</source>
            <translation>Replace the statement</translation>
        </message>
        <message>
            <source>撤销</source>
            <translation>Undo</translation>
        </message>
        <message>
            <source>作为新语句</source>
            <translation>As a new statement</translation>
        </message>
    </context>
    <context>
        <name>Message</name>
        <message>
            <source>信息：</source>
            <translation>Information:</translation>
        </message>
        <message>
            <source>错误</source>
            <translation>Error</translation>
        </message>
        <message>
            <source>提醒</source>
            <translation>Reminder</translation>
        </message>
        <message>
            <source>检查</source>
            <translation>Check</translation>
        </message>
        <message>
            <source>写入完成！</source>
            <translation type="vanished">Written!</translation>
        </message>
        <message>
            <source>写入完毕！</source>
            <translation>Written!</translation>
        </message>
        <message>
            <source>写入失败，文件没有保存：
%1
原因：%2</source>
            <translation>Writing failed, the file was not saved:
%1
Reason: %2</translation>
        </message>
        <message>
            <source>写入失败，列表没有保存：
%1
原因：%2</source>
            <translation>Writing failed, the list was not saved:
%1
Reason: %2</translation>
        </message>
        <message>
            <source>文件名为空</source>
            <translation>the file name is empty</translation>
        </message>
        <message>
            <source>这是一个文件夹，不是文件</source>
            <translation>this is a folder, not a file</translation>
        </message>
        <message>
            <source>这是一个符号链接，它所指向的文件没有被改写</source>
            <translation>this is a symbolic link; the file it points to was not changed</translation>
        </message>
        <message>
            <source>列表中的字符“%1”（U+%2）无法以GBK编码保存，列表没有写入。
请删除或替换这个字符后再写入。</source>
            <translation>The character &quot;%1&quot; (U+%2) in the list cannot be saved in the GBK encoding; the list was not written.
Delete or replace the character, then write again.</translation>
        </message>
        <message>
            <source>批量导入的列表文件在导入之后被改动过，这次没有生成任何语句：
%1
原因：%2
请重新批量导入物品或方块id。</source>
            <translation>The bulk import list file has changed since the import; no statement was made this time:
%1
Reason: %2
Please bulk import the item or block IDs again.</translation>
        </message>
        <message>
            <source>文件已不存在</source>
            <translation>the file no longer exists</translation>
        </message>
        <message>
            <source>文件内容不是GBK编码的文本</source>
            <translation>the file is not GBK-encoded text</translation>
        </message>
        <message>
            <source>上次导入了 %1 行，文件中现在只有 %2 行</source>
            <translation>%1 lines were imported, the file now holds only %2</translation>
        </message>
        <message>
            <source>第 %1 行已与上次导入的不同</source>
            <translation>line %1 differs from the one imported</translation>
        </message>
        <message>
            <source>清空已收集的 %1 行代码？</source>
            <translation>Clear the %1 lines of code collected?</translation>
        </message>
        <message>
            <source>文件名称必须为CustomFusionRecipes.json！</source>
            <translation>The file must be named CustomFusionRecipes.json!</translation>
        </message>
        <message>
            <source>检查发现 %1 处问题，龙之研究读取这个文件时会出错：</source>
            <translation>The check found %1 problems; Draconic Evolution will fail reading this file:</translation>
        </message>
        <message>
            <source>检查发现 %1 处问题，游戏加载这个脚本时会出错：</source>
            <translation>The check found %1 problems; the game will fail loading this script:</translation>
        </message>
        <message>
            <source>第 %1 行第 %2 列：%3</source>
            <translation>Line %1, column %2: %3</translation>
        </message>
        <message>
            <source>……另外还有 %1 处。</source>
            <translation>…and %1 more.</translation>
        </message>
        <message>
            <source>游戏ID表里没有 %1 个ID（ID表来自 %2，文件日期 %3）：</source>
            <translation>%1 IDs are not in the game ID table (the table comes from %2, file date %3):</translation>
        </message>
        <message>
            <source>第 %1 行：%2</source>
            <translation>Line %1: %2</translation>
        </message>
        <message>
            <source>第 %1 行：%2，最接近的是 %3</source>
            <translation>Line %1: %2, the nearest is %3</translation>
        </message>
        <message>
            <source>……另外还有 %1 个。</source>
            <translation>…and %1 more.</translation>
        </message>
        <message>
            <source>这次运行不保存游戏ID表。</source>
            <translation>This run keeps no game ID table.</translation>
        </message>
        <message>
            <source>游戏ID表无法保存到 %1
原因：%2
游戏ID表没有改变。</source>
            <translation>The game ID table cannot be saved to %1
Reason: %2
The game ID table is unchanged.</translation>
        </message>
        <message>
            <source>已导入游戏ID表：%1
文件：%2
文件日期：%3</source>
            <translation>Game IDs imported (%1)
File: %2
File date: %3</translation>
        </message>
        <message>
            <source>%1 %2 个</source>
            <translation>%1: %2</translation>
        </message>
        <message>
            <source>物品</source>
            <translation>items</translation>
        </message>
        <message>
            <source>方块</source>
            <translation>blocks</translation>
        </message>
        <message>
            <source>流体</source>
            <translation>fluids</translation>
        </message>
        <message>
            <source>气体</source>
            <translation>gases</translation>
        </message>
        <message>
            <source>实体</source>
            <translation>entities</translation>
        </message>
        <message>
            <source>矿物词典</source>
            <translation>ore names</translation>
        </message>
        <message>
            <source>%1
游戏ID表没有改变。</source>
            <translation>%1
The game ID table is unchanged.</translation>
        </message>
        <message>
            <source>无法读取文件：%1
原因：%2</source>
            <translation>Cannot read the file: %1
Reason: %2</translation>
        </message>
        <message>
            <source>这个文件太大（超过 1 GB），不是 crafttweaker.log 也不是 level.dat：%1</source>
            <translation type="vanished">This file is too large (over 1 GB) to be a crafttweaker.log or a level.dat: %1</translation>
        </message>
        <message>
            <source>这个 level.dat 已损坏或不完整：%1
原因：%2</source>
            <translation>This level.dat is damaged or incomplete: %1
Reason: %2</translation>
        </message>
        <message>
            <source>这个文件里没有物品、方块或流体的ID（不是 Forge 存档的 level.dat）：%1</source>
            <translation>This file holds no item, block or fluid IDs (it is not the level.dat of a Forge world): %1</translation>
        </message>
        <message>
            <source>这个文件既不是 crafttweaker.log 也不是 level.dat，里面没有游戏ID：%1
（在游戏里执行 /ct names display unloc、/ct blocks、/ct liquids、/ct entities、/ct oredict 和 /ct gases 后，导入游戏文件夹里的 crafttweaker.log）</source>
            <translation>This file is neither a crafttweaker.log nor a level.dat and holds no game IDs: %1
(Run /ct names display unloc, /ct blocks, /ct liquids, /ct entities, /ct oredict and /ct gases in the game, then import the crafttweaker.log in the game's folder.)</translation>
        </message>
        <message>
            <source>无法创建文件夹 %1</source>
            <translation>cannot create the folder %1</translation>
        </message>
        <message>
            <source>无法解压</source>
            <translation>cannot decompress</translation>
        </message>
        <message>
            <source>解压后超过 %1 字节</source>
            <translation>more than %1 bytes once decompressed</translation>
        </message>
        <message>
            <source>压缩数据已损坏</source>
            <translation>the compressed data is damaged</translation>
        </message>
        <message>
            <source>压缩数据不完整</source>
            <translation>the compressed data is incomplete</translation>
        </message>
        <message>
            <source>NBT 数据不完整</source>
            <translation>the NBT data is incomplete</translation>
        </message>
        <message>
            <source>NBT 数据的标签过多</source>
            <translation>the NBT data has too many tags</translation>
        </message>
        <message>
            <source>NBT 数据已损坏</source>
            <translation>the NBT data is damaged</translation>
        </message>
        <message>
            <source>NBT 数据嵌套过深</source>
            <translation>the NBT data is nested too deeply</translation>
        </message>
        <message>
            <source>文件不存在</source>
            <translation>the file does not exist</translation>
        </message>
        <message>
            <source>这不是一个普通文件</source>
            <translation>this is not a regular file</translation>
        </message>
        <message>
            <source>文件太大（超过 %1 MB）</source>
            <translation type="vanished">the file is too large (over %1 MB)</translation>
        </message>
        <message>
            <source>无法创建主窗口：%1</source>
            <translation>Cannot create the main window: %1</translation>
        </message>
        <message>
            <source>文件开头有字节顺序标记（BOM）</source>
            <translation>byte-order mark at the start of the file</translation>
        </message>
        <message>
            <source>这里的字节不是UTF-8编码</source>
            <translation>bytes that are not UTF-8</translation>
        </message>
        <message>
            <source>这里不能出现字符“%1”</source>
            <translation>invalid character '%1'</translation>
        </message>
        <message>
            <source>字符串缺少结尾的引号</source>
            <translation>string without its closing quote</translation>
        </message>
        <message>
            <source>字符串里的转义“%1”无效</source>
            <translation>invalid escape '%1' in a string</translation>
        </message>
        <message>
            <source>注释缺少结尾的“*/”</source>
            <translation>comment without its closing */</translation>
        </message>
        <message>
            <source>数字“%1”的写法无效</source>
            <translation>invalid number '%1'</translation>
        </message>
        <message>
            <source>这里缺少“%1”</source>
            <translation>%1 expected</translation>
        </message>
        <message>
            <source>这里不能是“%1”</source>
            <translation>unexpected '%1'</translation>
        </message>
        <message>
            <source>文件在这里意外结束</source>
            <translation>unexpected end of file</translation>
        </message>
        <message>
            <source>尖括号“&lt;&gt;”里是空的</source>
            <translation>empty &lt;&gt;</translation>
        </message>
        <message>
            <source>“%1”的“:”后面没有名称</source>
            <translation>nothing after ':' in %1</translation>
        </message>
        <message>
            <source>括号嵌套太深</source>
            <translation>nested too deeply</translation>
        </message>
        <message>
            <source>文件不是一个数组（应以“[”开头）</source>
            <translation>the document is not an array</translation>
        </message>
        <message>
            <source>数组的第%1个元素不是对象（{…}）</source>
            <translation>element %1 of the array is not an object</translation>
        </message>
        <message>
            <source>这里缺少名称</source>
            <translation>identifier expected</translation>
        </message>
        <message>
            <source>这里缺少整数</source>
            <translation>integer expected</translation>
        </message>
        <message>
            <source>这里缺少值</source>
            <translation>value expected</translation>
        </message>
        <message>
            <source>这里缺少键名</source>
            <translation>name expected</translation>
        </message>
        <message>
            <source>这里缺少“]”或“,”</source>
            <translation>] or , expected</translation>
        </message>
        <message>
            <source>这里缺少“}”或“,”</source>
            <translation>} or , expected</translation>
        </message>
        <message>
            <source>这里缺少“,”或“]”</source>
            <translation>, or ] expected</translation>
        </message>
        <message>
            <source>这里缺少“,”或“}”</source>
            <translation>, or } expected</translation>
        </message>
        <message>
            <source>有一个框没有填写</source>
            <translation>a box was left empty</translation>
        </message>
        <message>
            <source>数量框没有填写</source>
            <translation>the amount box was left empty</translation>
        </message>
        <message>
            <source>框里还是“必填”，没有换成ID</source>
            <translation>a box still says &quot;必填&quot; (required) instead of an ID</translation>
        </message>
        <message>
            <source>ID框没有填写</source>
            <translation>the ID box was left empty</translation>
        </message>
        <message>
            <source>名称框没有填写</source>
            <translation>the name box was left empty</translation>
        </message>
        <message>
            <source>import语句末尾缺少“;”</source>
            <translation>an import statement lacks its &quot;;&quot;</translation>
        </message>
        <message>
            <source>尖括号被写成了“&amp;lt;”“&amp;gt;”</source>
            <translation>angle brackets written as &quot;&amp;lt;&quot; &quot;&amp;gt;&quot;</translation>
        </message>
        <message>
            <source>%1（可能的原因：%2）</source>
            <translation>%1 (likely cause: %2)</translation>
        </message>
        <message>
            <source>%1 %2 个，%3</source>
            <translation>%1: %2, %3</translation>
        </message>
        <message>
            <source>文件或文件夹不存在</source>
            <translation>the file or folder does not exist</translation>
        </message>
        <message>
            <source>没有权限</source>
            <translation>permission denied</translation>
        </message>
        <message>
            <source>磁盘空间已满</source>
            <translation>the disk is full</translation>
        </message>
        <message>
            <source>文件太大</source>
            <translation>the file is too large</translation>
        </message>
        <message>
            <source>文件名或路径太长</source>
            <translation>the file name or path is too long</translation>
        </message>
        <message>
            <source>磁盘是只读的</source>
            <translation>the disk is read-only</translation>
        </message>
        <message>
            <source>未知错误</source>
            <translation>unknown error</translation>
        </message>
        <message>
            <source>列表第 %1 行有一个空字符（U+0000），它无法保存在列表文件中，列表没有写入。
请删除这个字符后再写入。</source>
            <translation>Line %1 of the list holds a null character (U+0000), which the list file cannot hold; the list was not written.
Delete the character, then write again.</translation>
        </message>
        <message>
            <source>游戏ID表已损坏，请重新导入：%1</source>
            <translation>The game ID table is damaged, please import it again: %1</translation>
        </message>
        <message>
            <source>新的ID表只有 %1 个ID，现在的表有 %2 个，替换吗？</source>
            <translation>The new ID table holds only %1 IDs, the current one %2. Replace it?</translation>
        </message>
        <message>
            <source>文件内容不完整</source>
            <translation>the file is incomplete</translation>
        </message>
        <message>
            <source>文件不完整（只有 %1 字节）</source>
            <translation>the file is incomplete (only %1 bytes)</translation>
        </message>
        <message>
            <source>文件末尾有多余的数据</source>
            <translation>extra data at the end of the file</translation>
        </message>
        <message>
            <source>文件的格式版本是 %1，这个程序读取的是 %2</source>
            <translation>the file is of format version %1, this program reads version %2</translation>
        </message>
        <message>
            <source>校验和不符，文件内容已被改动或不完整</source>
            <translation>the checksum does not match: the file was changed or is incomplete</translation>
        </message>
        <message>
            <source>这不是游戏ID表的文件</source>
            <translation>this is not a game ID table file</translation>
        </message>
        <message>
            <source>这个文件太大（超过 %1），不是 crafttweaker.log 也不是 level.dat：%2</source>
            <translation>This file is too large (over %1) to be a crafttweaker.log or a level.dat: %2</translation>
        </message>
        <message>
            <source>文件太大（超过 %1）</source>
            <translation>the file is too large (over %1)</translation>
        </message>
        <message>
            <source>%1 字节</source>
            <translation>%1 bytes</translation>
        </message>
        <message>
            <source>%1 已存在，覆盖吗？</source>
            <translation>%1 already exists. Replace it?</translation>
        </message>
        <message>
            <source>无法从整合包更新游戏ID表：
%1</source>
            <translation>Cannot update the game ID table from the pack:
%1</translation>
        </message>
        <message>
            <source>这次运行不记住整合包文件夹。</source>
            <translation>This run does not remember the pack folder.</translation>
        </message>
        <message>
            <source>这个文件夹不是整合包文件夹：%1
整合包文件夹是游戏的实例文件夹，里面有 scripts 文件夹（CraftTweaker 的脚本），用 CraftTweaker 启动过游戏后还有 crafttweaker.log；通常也有 config、mods 和 saves。</source>
            <translation>This folder is not a pack folder: %1
A pack folder is the game's instance folder: it holds a scripts folder (CraftTweaker's scripts) and, once the game has run with CraftTweaker, a crafttweaker.log; usually also config, mods and saves.</translation>
        </message>
        <message>
            <source>请先选择整合包文件夹。</source>
            <translation>Please choose the pack folder first.</translation>
        </message>
        <message>
            <source>还没有选择整合包文件夹。</source>
            <translation>No pack folder chosen yet.</translation>
        </message>
        <message>
            <source>还没有选择整合包文件夹</source>
            <translation>No pack folder chosen yet</translation>
        </message>
        <message>
            <source>整合包文件夹就是游戏的实例文件夹：里面有 scripts、config、mods、saves，用 CraftTweaker 启动过游戏后还有 crafttweaker.log。</source>
            <translation>The pack folder is the game's instance folder: it holds scripts, config, mods, saves and, once the game has run with CraftTweaker, crafttweaker.log.</translation>
        </message>
        <message>
            <source>整合包文件夹：%1</source>
            <translation>Pack folder: %1</translation>
        </message>
        <message>
            <source>游戏ID表：还没有导入</source>
            <translation>Game ID table: not imported yet</translation>
        </message>
        <message>
            <source>游戏ID表：%1（来自 %2）</source>
            <translation>Game ID table: %1 (from %2)</translation>
        </message>
        <message>
            <source>脚本：scripts 文件夹里有 %1 个 .zs 文件</source>
            <translation>Scripts: %1 .zs files in the scripts folder</translation>
        </message>
        <message>
            <source>脚本：没有 scripts 文件夹</source>
            <translation>Scripts: no scripts folder</translation>
        </message>
        <message>
            <source>日志：crafttweaker.log，%1</source>
            <translation>Log: crafttweaker.log, %1</translation>
        </message>
        <message>
            <source>日志：没有 crafttweaker.log（还没有带 CraftTweaker 启动过游戏）</source>
            <translation>Log: no crafttweaker.log (the game has not run with CraftTweaker yet)</translation>
        </message>
        <message>
            <source>存档：没有</source>
            <translation>Worlds: none</translation>
        </message>
        <message>
            <source>存档：%1 个（最新：%2，%3）</source>
            <translation>Worlds: %1 (latest: %2, %3)</translation>
        </message>
        <message>
            <source>龙之研究配方：config/brandon3055/CustomFusionRecipes.json</source>
            <translation type="vanished">Fusion recipes: config/brandon3055/CustomFusionRecipes.json</translation>
        </message>
        <message>
            <source>龙之研究配方：还没有 CustomFusionRecipes.json</source>
            <translation>Fusion recipes: no CustomFusionRecipes.json yet</translation>
        </message>
        <message>
            <source>正在检查 %1 ……</source>
            <translation>Checking %1 …</translation>
        </message>
        <message>
            <source>检查了 %1 个文件，没有发现问题，整合包是干净的。</source>
            <translation>Checked %1 files and found no problem: the pack is clean.</translation>
        </message>
        <message>
            <source>检查了 %1 个文件，本程序没有发现问题。</source>
            <translation>Checked %1 files; this program found no problem.</translation>
        </message>
        <message>
            <source>检查了 %1 个文件，发现 %2 处问题。</source>
            <translation>Checked %1 files and found %2 problems.</translation>
        </message>
        <message>
            <source>%1游戏上次启动时报告了 %2 处脚本错误（%3）。</source>
            <translation type="vanished">%1 At its last start the game reported %2 script errors (%3).</translation>
        </message>
        <message>
            <source>%1游戏上次启动时没有报告脚本错误。</source>
            <translation type="vanished">%1 At its last start the game reported no script errors.</translation>
        </message>
        <message>
            <source>整合包
%1</source>
            <translation>Pack
%1</translation>
        </message>
        <message>
            <source>整合包</source>
            <translation>Pack</translation>
        </message>
        <message>
            <source>%1</source>
            <translation>%1</translation>
        </message>
        <message>
            <source>%1%2</source>
            <translation>%1 %2</translation>
        </message>
        <message>
            <source>%1
%2</source>
            <translation>%1
%2</translation>
        </message>
        <message>
            <source>%1

%2</source>
            <translation>%1

%2</translation>
        </message>
        <message>
            <source>游戏上次启动时报告了 %1 处脚本错误（%2）。</source>
            <translation>At its last start the game reported %1 script errors (%2).</translation>
        </message>
        <message>
            <source>游戏上次启动时没有报告脚本错误。</source>
            <translation>At its last start the game reported no script errors.</translation>
        </message>
        <message>
            <source>游戏上次启动</source>
            <translation>the game's last start</translation>
        </message>
        <message>
            <source>本程序检查</source>
            <translation>this program's check</translation>
        </message>
        <message>
            <source>无法读取：%1</source>
            <translation>cannot be read: %1</translation>
        </message>
        <message>
            <source>游戏ID表里没有这个%1：%2</source>
            <translation type="vanished"></translation>
        </message>
        <message>
            <source>生物</source>
            <translation type="vanished"></translation>
        </message>
        <message>
            <source>矿物词典名</source>
            <translation type="vanished"></translation>
        </message>
        <message>
            <source>%1；最接近的是 %2</source>
            <translation>%1; nearest %2</translation>
        </message>
        <message>
            <source>用法：quillmere [--lang en|zh] [--check [--ids 文件|整合包] 文件|文件夹...]
      quillmere [--lang en|zh] --check-pack 整合包

不带参数时打开主窗口。

  --lang en|zh         用英文（en）或中文（zh）。打开窗口时，无论在“关于”窗口里
                       选的是哪种语言；不加时用上次在那里选的语言，起初是中文。
                       在命令行上，输出用这种语言，不加时用英文。
  --check 文件|文件夹...  像游戏读取它们那样检查 CraftTweaker 脚本（.zs）和龙之研究
                       配方文件（.json），不打开窗口，也不需要显示器。文件夹代表
                       其中所有的 .zs 和 .json 文件。每处问题输出一行：
                       文件:行:列: 问题
  --ids 文件|整合包      与 --check 一起使用：脚本中整合包ID表里没有的每个带尖括号的
                       ID 也是问题。ID表读自 crafttweaker.log、存档的 level.dat，
                       或整合包文件夹（带ID的 crafttweaker.log，否则最新的
                       saves/*/level.dat）。
  --check-pack 整合包    检查整合包文件夹（游戏实例）：整合包/scripts 下的每个 .zs 和
                       整合包/config/brandon3055/CustomFusionRecipes.json，用整合包
                       自己的ID表。然后输出游戏上次启动时写入 整合包/crafttweaker.log
                       的脚本错误：文件:行: game: 错误（它们不影响退出状态：脚本可能
                       已经改过了）。
  --help               显示这段说明。

退出状态：所有文件都没有问题时为 0，有文件有问题（包括未知的ID）时为 1，有文件或
文件夹下的文件夹无法读取、或参数有误时为 2。
</source>
            <translation type="vanished">Usage: quillmere [--lang en|zh] [--check [--ids FILE|PACK] FILE|DIR...]
       quillmere [--lang en|zh] --check-pack PACK

Without arguments, opens the main window.

  --lang en|zh         English (en) or Chinese (zh). The windows open in it,
                       whatever was chosen in the About window; without it, they
                       speak the language last chosen there, Chinese at first.
                       On the command line, the output is in it; English without.
  --check FILE|DIR...  Checks CraftTweaker scripts (.zs) and fusion recipe files
                       (.json) the way the game reads them, without a window or a
                       display. A folder stands for every .zs and .json file below
                       it. Prints FILE:LINE:COL: message for each problem.
  --ids FILE|PACK      With --check: also reports every bracketed ID of a script
                       that the pack's ID table does not hold, as
                       FILE:LINE:COL: unknown item &lt;x:y&gt;; nearest &lt;x:z&gt;
                       The table is read from a crafttweaker.log, a world's
                       level.dat, or a pack folder (its crafttweaker.log if that
                       holds IDs, else its newest saves/*/level.dat).
  --check-pack PACK    Checks a pack folder (the game instance): every .zs below
                       PACK/scripts and PACK/config/brandon3055/
                       CustomFusionRecipes.json, with the pack's own ID table.
                       Then prints the script errors the game wrote into
                       PACK/crafttweaker.log at its last start, as
                       FILE:LINE: game: message (they do not change the exit
                       status: the scripts may have been fixed since).
  --help               Shows this text.

Exit status: 0 when every file is clean, 1 when a file has a problem (an unknown
ID included), 2 when a file, or a folder below DIR, cannot be read or an argument
is wrong.
</translation>
        </message>
        <message>
            <source>未知的选项 %1</source>
            <translation>unknown option %1</translation>
        </message>
        <message>
            <source>%1 后面要有一个文件或文件夹</source>
            <translation>%1 needs a file or a folder</translation>
        </message>
        <message>
            <source>%1 后面要有语言：en 或 zh</source>
            <translation>%1 needs a language: en or zh</translation>
        </message>
        <message>
            <source>没有“%1”这种语言（只有 en 和 zh）</source>
            <translation>no language &quot;%1&quot; (en or zh)</translation>
        </message>
        <message>
            <source>--check-pack 只接受一个整合包文件夹，不能再有别的参数</source>
            <translation>--check-pack takes one pack folder and nothing else</translation>
        </message>
        <message>
            <source>--check 后面要有一个文件或文件夹</source>
            <translation type="vanished">--check needs a file or a folder</translation>
        </message>
        <message>
            <source>不是整合包文件夹（里面既没有 scripts/ 也没有 crafttweaker.log）</source>
            <translation type="vanished">not a pack folder (it has neither scripts/ nor crafttweaker.log)</translation>
        </message>
        <message>
            <source>这个文件夹里既没有带ID的 crafttweaker.log，也没有 saves/*/level.dat</source>
            <translation type="vanished">no crafttweaker.log with IDs and no saves/*/level.dat in this folder</translation>
        </message>
        <message>
            <source>这个文件里没有ID</source>
            <translation>no IDs in this file</translation>
        </message>
        <message>
            <source>无法读取这个文件夹（没有权限），里面的文件没有检查</source>
            <translation>cannot read this folder (no permission); the files in it were not checked</translation>
        </message>
        <message>
            <source>无法查看（%1），没有检查</source>
            <translation>cannot be looked at (%1); not checked</translation>
        </message>
        <message>
            <source>游戏ID表里没有这个物品：%1</source>
            <translation>unknown item %1</translation>
        </message>
        <message>
            <source>游戏ID表里没有这个方块：%1</source>
            <translation>unknown block %1</translation>
        </message>
        <message>
            <source>游戏ID表里没有这个流体：%1</source>
            <translation>unknown liquid %1</translation>
        </message>
        <message>
            <source>游戏ID表里没有这个气体：%1</source>
            <translation>unknown gas %1</translation>
        </message>
        <message>
            <source>游戏ID表里没有这个生物：%1</source>
            <translation>unknown entity %1</translation>
        </message>
        <message>
            <source>游戏ID表里没有这个矿物词典名：%1</source>
            <translation>unknown ore %1</translation>
        </message>
        <message>
            <source>有图片的物品：%1 / %2</source>
            <translation>Items with a picture: %1 / %2</translation>
        </message>
        <message>
            <source>没有找到 Minecraft 1.12.2 的客户端 jar：原版物品没有图片。</source>
            <translation>No Minecraft 1.12.2 client jar found: the game's own items have no picture.</translation>
        </message>
        <message>
            <source>保存后的表会超过 %1，下次启动时无法读回</source>
            <translation>the stored table would exceed %1 and could not be read back at the next start</translation>
        </message>
        <message>
            <source>无法写入标准输出：%1</source>
            <translation>cannot write to standard output: %1</translation>
        </message>
        <message>
            <source>路径中有一个文件在文件夹的位置上</source>
            <translation>a file stands where the path needs a folder</translation>
        </message>
        <message>
            <source>符号链接的层数过多（可能是一个循环的链接）</source>
            <translation>too many levels of symbolic links (a link may lead to itself)</translation>
        </message>
        <message>
            <source>这是一个文件，不是文件夹</source>
            <translation>this is a file, not a folder</translation>
        </message>
        <message>
            <source>文件名不是有效的 UTF-8，无法打开</source>
            <translation>the file name is not valid UTF-8 and cannot be opened</translation>
        </message>
        <message>
            <source>整合包文件夹已不能使用：%1
原因：%2
请在“整合包”窗口里重新选择整合包文件夹。</source>
            <translation>The pack folder can no longer be used: %1
Reason: %2
Please choose the pack folder again in the Pack window.</translation>
        </message>
        <message>
            <source>里面既没有 scripts 文件夹，也没有 crafttweaker.log，已不再是整合包文件夹</source>
            <translation>it holds neither a scripts folder nor a crafttweaker.log any more: it is no pack folder now</translation>
        </message>
        <message>
            <source>脚本：scripts 文件夹里有 %1 个 .zs 文件，另有 %2 处无法读取</source>
            <translation>Scripts: %1 .zs files in the scripts folder, and %2 that cannot be read</translation>
        </message>
        <message>
            <source>脚本：无法读取 scripts 文件夹：%1</source>
            <translation>Scripts: the scripts folder cannot be read: %1</translation>
        </message>
        <message>
            <source>检查了 %1 个文件，有 %2 个无法读取，其余没有发现问题。</source>
            <translation>Checked %1 files: %2 cannot be read, the others have no problem.</translation>
        </message>
        <message>
            <source>检查了 %1 个文件，有 %2 个无法读取，发现 %3 处问题。</source>
            <translation>Checked %1 files: %2 cannot be read, and found %3 problems.</translation>
        </message>
        <message>
            <source>%1 在本程序写入之后被改动过，覆盖吗？</source>
            <translation>%1 was changed after this program wrote it. Replace it?</translation>
        </message>
        <message>
            <source>ID框里只能有一行：只留下了第一行“%1”。</source>
            <translation>An ID box holds one line: only the first, “%1”, was kept.</translation>
        </message>
        <message>
            <source>尖括号“&lt;…&gt;”跨了行：ID 里不能有换行</source>
            <translation>a bracket spans lines: an ID holds no line break</translation>
        </message>
        <message>
            <source>请稍候</source>
            <translation>Please wait</translation>
        </message>
        <message>
            <source>取消</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>正在停止……</source>
            <translation>Stopping…</translation>
        </message>
        <message>
            <source>已取消</source>
            <translation>cancelled</translation>
        </message>
        <message>
            <source>正在读取游戏ID表……</source>
            <translation>Reading the game ID table…</translation>
        </message>
        <message>
            <source>正在读取 %1 里的游戏ID……</source>
            <translation>Reading the game IDs in %1…</translation>
        </message>
        <message>
            <source>正在从整合包读取游戏ID：%1</source>
            <translation>Reading the game IDs of the pack: %1</translation>
        </message>
        <message>
            <source>正在保存游戏ID表……</source>
            <translation>Saving the game ID table…</translation>
        </message>
        <message>
            <source>正在读取整合包文件夹：%1</source>
            <translation>Reading the pack folder: %1</translation>
        </message>
        <message>
            <source>（列出脚本时已停止：上面的数目不完整）</source>
            <translation>(stopped while listing the scripts: the count above is incomplete)</translation>
        </message>
        <message>
            <source>这一句没有写入：这一栏是空的，要填一个整数（只用数字0–9）。</source>
            <translation>Nothing was written: this box is empty; it takes a whole number (the digits 0–9 only).</translation>
        </message>
        <message>
            <source>这一句没有写入：“%1”不是整数，这一栏只能填数字0–9。</source>
            <translation>Nothing was written: “%1” is not a whole number; this box takes the digits 0–9 only.</translation>
        </message>
        <message>
            <source>这一句没有写入：这一栏是空的，要填一个整数（数字0–9，前面可以有负号）。</source>
            <translation>Nothing was written: this box is empty; it takes a whole number (the digits 0–9, a minus sign before them allowed).</translation>
        </message>
        <message>
            <source>这一句没有写入：“%1”不是整数，这一栏只能填数字0–9，前面可以有负号。</source>
            <translation>Nothing was written: “%1” is not a whole number; this box takes the digits 0–9, a minus sign before them allowed.</translation>
        </message>
        <message>
            <source>这一句没有写入：这一栏是空的，要填一个数（数字0–9，可以有小数点，如0.5）。</source>
            <translation>Nothing was written: this box is empty; it takes a number (the digits 0–9 and a decimal point, as in 0.5).</translation>
        </message>
        <message>
            <source>这一句没有写入：“%1”不是数，这一栏只能填数字0–9，可以有小数点（如0.5）。</source>
            <translation>Nothing was written: “%1” is not a number; this box takes the digits 0–9 and a decimal point (as in 0.5).</translation>
        </message>
        <message>
            <source>这一句没有写入：这一栏还是“必填”，请先填好它。</source>
            <translation>Nothing was written: this box still says “必填” (required); fill it in first.</translation>
        </message>
        <message>
            <source>这一句没有写入：“%1”不是这个列表里的选项，请从列表里选一个：%2。</source>
            <translation>Nothing was written: “%1” is not an item of this list; pick one of: %2.</translation>
        </message>
        <message>
            <source>这一句没有写入：“%1”不能用在脚本的名字里，只能用英文字母、数字和下划线（_）。</source>
            <translation>Nothing was written: “%1” cannot be part of a name in the script; a name has English letters, digits and “_” only.</translation>
        </message>
        <message>
            <source>这一句没有写入：“%1”不能作为名字的开头，名字不能以数字开头。</source>
            <translation>Nothing was written: “%1” cannot begin a name; a name does not begin with a digit.</translation>
        </message>
        <message>
            <source>这一句没有写入，游戏读不了它：%1</source>
            <translation>Nothing was written, as the game could not read it: %1</translation>
        </message>
        <message>
            <source>这一次没有写入：批量导入的“%1”写进语句后，游戏读不了：%2</source>
            <translation>Nothing was written: with the imported “%1” in it, the game could not read the statement: %2</translation>
        </message>
        <message>
            <source>检查：游戏能读取这些代码。</source>
            <translation>Checked: the game can read this code.</translation>
        </message>
        <message>
            <source>检查：龙之研究能读取这个文件（导出时补上结尾的“]”）。</source>
            <translation>Checked: the fusion mod can read this file (the export adds the closing “]”).</translation>
        </message>
        <message>
            <source>%1（共 %2 处问题）</source>
            <translation>%1 (%2 problems in all)</translation>
        </message>
        <message>
            <source>请先在列表里选一个方法。</source>
            <translation>Choose a method in the list first.</translation>
        </message>
        <message>
            <source>“%1”没有填写。</source>
            <translation>&quot;%1&quot; is not filled in.</translation>
        </message>
        <message>
            <source>“%1”要填一个整数：%2</source>
            <translation>&quot;%1&quot; takes a whole number: %2</translation>
        </message>
        <message>
            <source>“%1”要填 %2 到 %3 之间的整数：%4</source>
            <translation>&quot;%1&quot; takes a whole number from %2 to %3: %4</translation>
        </message>
        <message>
            <source>“%1”要填一个数：%2</source>
            <translation>&quot;%1&quot; takes a number: %2</translation>
        </message>
        <message>
            <source>“%1”填的不是ID：%2</source>
            <translation>&quot;%1&quot; holds no ID: %2</translation>
        </message>
        <message>
            <source>“%1”：矿物词典和 &lt;*&gt; 不能带 NBT。</source>
            <translation>&quot;%1&quot;: an ore name or &lt;*&gt; carries no NBT.</translation>
        </message>
        <message>
            <source>“%1”不是游戏能读的写法：%2</source>
            <translation>&quot;%1&quot; is nothing the game can read: %2</translation>
        </message>
        <message>
            <source>用法：quillmere [--lang en|zh] [--check [--ids 文件|整合包] 文件|文件夹...]
      quillmere [--lang en|zh] --check-pack 整合包
      quillmere --methods [筛选]

不带参数时打开主窗口。

  --lang en|zh         用英文（en）或中文（zh）。打开窗口时，无论在“关于”窗口里
                       选的是哪种语言；不加时用上次在那里选的语言，起初是中文。
                       在命令行上，输出用这种语言，不加时用英文。
  --check 文件|文件夹...  像游戏读取它们那样检查 CraftTweaker 脚本（.zs）和龙之研究
                       配方文件（.json），不打开窗口，也不需要显示器。文件夹代表
                       其中所有的 .zs 和 .json 文件。每处问题输出一行：
                       文件:行:列: 问题
  --ids 文件|整合包      与 --check 一起使用：脚本中整合包ID表里没有的每个带尖括号的
                       ID 也是问题。ID表读自 crafttweaker.log、存档的 level.dat，
                       或整合包文件夹（带ID的 crafttweaker.log，否则最新的
                       saves/*/level.dat）。
  --check-pack 整合包    检查整合包文件夹（游戏实例）：整合包/scripts 下的每个 .zs 和
                       整合包/config/brandon3055/CustomFusionRecipes.json，用整合包
                       自己的ID表。然后输出游戏上次启动时写入 整合包/crafttweaker.log
                       的脚本错误：文件:行: game: 错误（它们不影响退出状态：脚本可能
                       已经改过了）。
  --methods [筛选]       按方法窗口写出的样子列出它能写的方法，每行一个签名（构建器的
                       步骤缩进列在它的开头下面）：标签（中文或英文）、模组、类或方法名
                       含有筛选里每个词的那些；不带筛选时列出全部。一个也没有时退出
                       状态为 1。
  --help               显示这段说明。

退出状态：所有文件都没有问题时为 0，有文件有问题（包括未知的ID）时为 1，有文件或
文件夹下的文件夹无法读取、或参数有误时为 2。
</source>
            <translation type="vanished">Usage: quillmere [--lang en|zh] [--check [--ids FILE|PACK] FILE|DIR...]
       quillmere [--lang en|zh] --check-pack PACK
       quillmere --methods [FILTER]

Without arguments, opens the main window.

  --lang en|zh         English (en) or Chinese (zh). The windows open in it,
                       whatever was chosen in the About window; without it, they
                       speak the language last chosen there, Chinese at first.
                       On the command line, the output is in it; English without.
  --check FILE|DIR...  Checks CraftTweaker scripts (.zs) and fusion recipe files
                       (.json) the way the game reads them, without a window or a
                       display. A folder stands for every .zs and .json file below
                       it. Prints FILE:LINE:COL: message for each problem.
  --ids FILE|PACK      With --check: also reports every bracketed ID of a script
                       that the pack's ID table does not hold, as
                       FILE:LINE:COL: unknown item &lt;x:y&gt;; nearest &lt;x:z&gt;
                       The table is read from a crafttweaker.log, a world's
                       level.dat, or a pack folder (its crafttweaker.log if that
                       holds IDs, else its newest saves/*/level.dat).
  --check-pack PACK    Checks a pack folder (the game instance): every .zs below
                       PACK/scripts and PACK/config/brandon3055/
                       CustomFusionRecipes.json, with the pack's own ID table.
                       Then prints the script errors the game wrote into
                       PACK/crafttweaker.log at its last start, as
                       FILE:LINE: game: message (they do not change the exit
                       status: the scripts may have been fixed since).
  --methods [FILTER]   Prints the methods the method window writes, one signature
                       a line as the window writes it (a builder's steps below
                       its start, indented), those whose labels (in Chinese or
                       English), mod, class or method names hold every word of
                       FILTER; without FILTER, all of them. Exit status 1 when
                       none does.
  --help               Shows this text.

Exit status: 0 when every file is clean, 1 when a file has a problem (an unknown
ID included), 2 when a file, or a folder below DIR, cannot be read or an argument
is wrong.
</translation>
        </message>
        <message>
            <source>这一句没有写入：这一栏是空的，要填一个数（数字0–9，可以有小数点，如0.5，前面可以有负号）。</source>
            <translation>Nothing was written: this box is empty; it takes a number (the digits 0–9 and a decimal point, as in 0.5, a minus sign before them allowed).</translation>
        </message>
        <message>
            <source>这一句没有写入：“%1”不是数，这一栏只能填数字0–9，可以有小数点（如0.5），前面可以有负号。</source>
            <translation>Nothing was written: “%1” is not a number; this box takes the digits 0–9 and a decimal point (as in 0.5), a minus sign before them allowed.</translation>
        </message>
        <message>
            <source>写入完成！
%1</source>
            <translation>Written!
%1</translation>
        </message>
        <message>
            <source>这个文件是只读的（可以在它的“属性”里取消“只读”）</source>
            <translation>the file is read-only (its Properties can clear “Read-only”)</translation>
        </message>
        <message>
            <source>另一个程序正在使用这个文件，请在那个程序里关闭它后再试</source>
            <translation>another program is using the file: close it there, then try again</translation>
        </message>
        <message>
            <source>“%1”是 Windows 留给设备的名称（CON、PRN、AUX、NUL、COM1～COM9、LPT1～LPT9，带任何扩展名都一样），不能用作文件名，请换一个名称</source>
            <translation>Windows reserves the name “%1” for a device (CON, PRN, AUX, NUL, COM1 to COM9, LPT1 to LPT9, with any extension): no file can have it; choose another name</translation>
        </message>
        <message>
            <source>龙之研究配方：%1</source>
            <translation>Fusion recipes: %1</translation>
        </message>
        <message>
            <source>要有一个要检查的文件或文件夹</source>
            <translation>a file or a folder to check is needed</translation>
        </message>
        <message>
            <source>不是整合包文件夹（里面既没有 %1 也没有 crafttweaker.log）</source>
            <translation>not a pack folder (it has neither %1 nor crafttweaker.log)</translation>
        </message>
        <message>
            <source>退出状态：所有文件都没有问题时为 0，有文件有问题（包括未知的ID）时为 1，有文件或
文件夹下的文件夹无法读取、或参数有误时为 2。
</source>
            <translation type="vanished">Exit status: 0 when every file is clean, 1 when a file has a problem (an unknown
ID included), 2 when a file, or a folder below DIR, cannot be read or an argument
is wrong.
</translation>
        </message>
        <message>
            <source>设置无法保存：%1
原因：%2</source>
            <translation>The settings cannot be saved: %1
Reason: %2</translation>
        </message>
        <message>
            <source>设置文件的内容无法读取</source>
            <translation>the settings file holds something the program cannot read</translation>
        </message>
        <message>
            <source>这个 crafttweaker.log 里没有游戏ID的列表：%1
（在游戏里执行 /ct names display unloc、/ct blocks、/ct liquids、/ct entities、/ct oredict 和 /ct gases，它们把列表写进这个日志，然后再导入它）</source>
            <translation>This crafttweaker.log holds no lists of game IDs: %1
(In the game, run /ct names display unloc, /ct blocks, /ct liquids, /ct entities, /ct oredict and /ct gases: they write the lists into this log. Then import it again.)</translation>
        </message>
        <message>
            <source>整合包里没有这个命名空间的模组：%1</source>
            <translation>no mod with this namespace in the pack: %1</translation>
        </message>
        <message>
            <source>警告：%1</source>
            <translation>warning: %1</translation>
        </message>
        <message>
            <source>另有 %1 处警告：游戏照样加载，只是文字会显示成乱码。</source>
            <translation>Warnings besides: %1; the game loads those files, but shows their text garbled.</translation>
        </message>
        <message>
            <source>这个 crafttweaker.log 来自 Minecraft 1.14 以后的 CraftTweaker，本程序只读得懂 1.12 的日志，没有列出其中的错误。</source>
            <translation>This crafttweaker.log comes from a CraftTweaker for Minecraft 1.14 or later, newer than the 1.12 one this program reads: its errors are not listed.</translation>
        </message>
        <message>
            <source>规则：%1</source>
            <translation>Rules: %1</translation>
        </message>
        <message>
            <source>CraftTweaker 1.12</source>
            <translation>CraftTweaker 1.12</translation>
        </message>
        <message>
            <source>CraftTweaker 1.12 加 ZenUtils（%1）</source>
            <translation>CraftTweaker 1.12 with ZenUtils (%1)</translation>
        </message>
        <message>
            <source>这里的字节不是UTF-8编码：游戏照样加载这个文件，只是这段文字会显示成乱码</source>
            <translation>bytes that are not UTF-8: the game loads the file, but shows this text garbled</translation>
        </message>
        <message>
            <source>用法：quillmere [--lang en|zh] [--check [--zenutils] [--ids 文件|整合包] 文件|文件夹...]
      quillmere [--lang en|zh] --check-pack 整合包
      quillmere --methods [筛选]

不带参数时打开主窗口。

  --lang en|zh         用英文（en）或中文（zh）。打开窗口时，无论在“关于”窗口里
                       选的是哪种语言；不加时用上次在那里选的语言，起初是中文。
                       在命令行上，输出用这种语言，不加时用英文。
  --check 文件|文件夹...  像游戏读取它们那样检查 CraftTweaker 脚本（.zs）和龙之研究
                       配方文件（.json），不打开窗口，也不需要显示器。文件夹代表
                       其中所有的 .zs 和 .json 文件。每处问题输出一行：
                       文件:行:列: 问题
                       游戏照样加载、只是文字会显示成乱码的地方输出：
                       文件:行:列: 警告：问题
  --zenutils           与 --check 一起使用：按 ZenUtils 的规则读脚本（这个模组扩展了
                       CraftTweaker 的语言：?? ?. ?= `...` $orderly expand），就像装了
                       它的整合包那样。
  --ids 文件|整合包      与 --check 一起使用：脚本中整合包ID表里没有的每个带尖括号的
                       ID 也是问题；整合包里没有的模组的物品单独说明。ID表读自
                       crafttweaker.log、存档的 level.dat，或整合包文件夹（带ID的
                       crafttweaker.log，否则它所有的存档合在一起）。
  --check-pack 整合包    检查整合包文件夹（游戏实例）：整合包/scripts 下的每个 .zs 和
                       整合包/config/brandon3055/CustomFusionRecipes.json，用整合包
                       自己的ID表，按整合包的游戏读它们所用的规则（第一行说明是哪种）。
                       然后输出游戏上次启动时写入 整合包/crafttweaker.log 的脚本错误：
                       文件:行: game: 错误（它们不影响退出状态：脚本可能已经改过了）。
  --methods [筛选]       按方法窗口写出的样子列出它能写的方法，每行一个签名（构建器的
                       步骤缩进列在它的开头下面）：标签（中文或英文）、模组、类或方法名
                       含有筛选里每个词的那些；不带筛选时列出全部。一个也没有时退出
                       状态为 1。
  --help               显示这段说明。

退出状态：所有文件都没有问题时（警告不算）为 0，有文件有问题（包括未知的ID）时为 1，
有文件或文件夹下的文件夹无法读取、或参数有误时为 2。
</source>
            <translation type="vanished">Usage: quillmere [--lang en|zh] [--check [--zenutils] [--ids FILE|PACK] FILE|DIR...]
       quillmere [--lang en|zh] --check-pack PACK
       quillmere --methods [FILTER]

Without arguments, opens the main window.

  --lang en|zh         English (en) or Chinese (zh). The windows open in it
                       whatever was chosen in the About window; without it they
                       speak the language last chosen there, Chinese at first.
                       On the command line, the output is in it; without it, in
                       English.
  --check FILE|DIR...  Checks CraftTweaker scripts (.zs) and fusion recipe files
                       (.json) the way the game reads them, without a window or a
                       display. A folder stands for every .zs and .json file below
                       it. Prints one line per problem:
                       FILE:LINE:COL: message
                       and, where the game loads the file but shows text garbled:
                       FILE:LINE:COL: warning: message
  --zenutils           With --check: reads the scripts by the rules of ZenUtils, a
                       mod that widens CraftTweaker's language (?? ?. ?= `...`
                       $orderly expand), as a pack that has it does.
  --ids FILE|PACK      With --check: every bracketed ID of a script that the
                       pack's ID table does not hold is a problem too; an item of a
                       mod the pack does not have is named as such. The table is
                       read from a crafttweaker.log, a world's level.dat, or a
                       pack folder (its crafttweaker.log if that holds IDs, else
                       all its worlds together).
  --check-pack PACK    Checks a pack folder (the game instance): every .zs below
                       PACK/scripts and PACK/config/brandon3055/
                       CustomFusionRecipes.json, with the pack's own ID table, by
                       the rules its game reads them by (the first line says
                       which). Then prints the script errors the game wrote into
                       PACK/crafttweaker.log at its last start, as
                       FILE:LINE: game: message (they do not change the exit
                       status: the scripts may have been fixed since).
  --methods [FILTER]   Prints the methods the method window writes, one signature
                       a line as the window writes it (a builder's steps below
                       its start, indented), those whose labels (in Chinese or
                       English), mod, class or method names hold every word of
                       FILTER; without FILTER, all of them. Exit status 1 when
                       none does.
  --help               Shows this text.

Exit status: 0 when every file is clean (warnings aside), 1 when a file has a
problem (an unknown ID included), 2 when a file, or a folder below DIR, cannot be
read or an argument is wrong.
</translation>
        </message>
        <message>
            <source>这个文件夹里既没有带ID的 crafttweaker.log，也没有存档（saves/*/level.dat 或服务器的存档）</source>
            <translation type="vanished">no crafttweaker.log with IDs and no world (saves/*/level.dat or a server's world) in this folder</translation>
        </message>
        <message>
            <source>用法：quillmere [--lang en|zh] [--check [--zenutils] [--ids 文件|整合包] 文件|文件夹...]
      quillmere [--lang en|zh] --check-pack 整合包
      quillmere --methods [筛选]

不带参数时打开主窗口。

  --lang en|zh         用英文（en）或中文（zh）。打开窗口时，无论在“关于”窗口里
                       选的是哪种语言；不加时用上次在那里选的语言，起初是中文。
                       在命令行上，输出用这种语言，不加时用英文。
  --check 文件|文件夹...  像游戏读取它们那样检查 CraftTweaker 脚本（.zs）和龙之研究
                       配方文件（.json），不打开窗口，也不需要显示器。文件夹代表
                       其中所有的 .zs 和 .json 文件。每处问题输出一行：
                       文件:行:列: 问题
                       游戏照样加载、只是文字会显示成乱码的地方输出：
                       文件:行:列: 警告：问题
  --zenutils           与 --check 一起使用：按 ZenUtils 的规则读脚本（这个模组扩展了
                       CraftTweaker 的语言：?? ?. ?= `...` $orderly expand），就像装了
                       它的整合包那样。
  --ids 文件|整合包      与 --check 一起使用：脚本中整合包ID表里没有的每个带尖括号的
                       ID 也是问题；整合包里没有的模组的物品单独说明。ID表读自
                       crafttweaker.log、存档的 level.dat，或整合包文件夹（带ID的
                       crafttweaker.log，否则它所有的存档合在一起）。
%1  --methods [筛选]       按方法窗口写出的样子列出它能写的方法，每行一个签名（构建器的
                       步骤缩进列在它的开头下面）：标签（中文或英文）、模组、类或方法名
                       含有筛选里每个词的那些；不带筛选时列出全部。一个也没有时退出
                       状态为 1。
  --help               显示这段说明。

%2</source>
            <translation type="vanished">Usage: quillmere [--lang en|zh] [--check [--zenutils] [--ids FILE|PACK] FILE|DIR...]
       quillmere [--lang en|zh] --check-pack PACK
       quillmere --methods [FILTER]

Without arguments, opens the main window.

  --lang en|zh         English (en) or Chinese (zh). The windows open in it
                       whatever was chosen in the About window; without it they
                       speak the language last chosen there, Chinese at first.
                       On the command line, the output is in it; without it, in
                       English.
  --check FILE|DIR...  Checks CraftTweaker scripts (.zs) and fusion recipe files
                       (.json) the way the game reads them, without a window or a
                       display. A folder stands for every .zs and .json file below
                       it. Prints one line per problem:
                       FILE:LINE:COL: message
                       and, where the game loads the file but shows text garbled:
                       FILE:LINE:COL: warning: message
  --zenutils           With --check: reads the scripts by the rules of ZenUtils, a
                       mod that widens CraftTweaker's language (?? ?. ?= `...`
                       $orderly expand), as a pack that has it does.
  --ids FILE|PACK      With --check: every bracketed ID of a script that the
                       pack's ID table does not hold is a problem too; an item of a
                       mod the pack does not have is named as such. The table is
                       read from a crafttweaker.log, a world's level.dat, or a
                       pack folder (its crafttweaker.log if that holds IDs, else
                       all its worlds together).
%1  --methods [FILTER]   Prints the methods the method window writes, one signature
                       a line as the window writes it (a builder's steps below
                       its start, indented), those whose labels (in Chinese or
                       English), mod, class or method names hold every word of
                       FILTER; without FILTER, all of them. Exit status 1 when
                       none does.
  --help               Shows this text.

%2</translation>
        </message>
        <message>
            <source>用法：quillmere-check [--lang en|zh] [--zenutils] [--ids 文件|整合包] 文件|文件夹...
      quillmere-check [--lang en|zh] --check-pack 整合包

像游戏读取它们那样检查 CraftTweaker 脚本（.zs）和龙之研究配方文件（.json）。
文件夹代表其中所有的 .zs 和 .json 文件。每处问题输出一行：
文件:行:列: 问题
游戏照样加载、只是文字会显示成乱码的地方输出：
文件:行:列: 警告：问题

  --lang en|zh         输出用英文（en）或中文（zh），不加时用英文。
  --zenutils           按 ZenUtils 的规则读脚本（这个模组扩展了 CraftTweaker 的语言：
                       ?? ?. ?= `...` $orderly expand），就像装了它的整合包那样。
  --ids 文件|整合包      脚本中整合包ID表里没有的每个带尖括号的ID也是问题；整合包里没有的
                       模组的物品单独说明。ID表读自 crafttweaker.log、存档的
                       level.dat，或整合包文件夹（带ID的 crafttweaker.log，否则它
                       所有的存档合在一起）。
%1  --help               显示这段说明。

%2</source>
            <translation type="vanished">Usage: quillmere-check [--lang en|zh] [--zenutils] [--ids FILE|PACK] FILE|DIR...
       quillmere-check [--lang en|zh] --check-pack PACK

Checks CraftTweaker scripts (.zs) and fusion recipe files (.json) the way the
game reads them. A folder stands for every .zs and .json file below it. Prints
one line per problem:
FILE:LINE:COL: message
and, where the game loads the file but shows text garbled:
FILE:LINE:COL: warning: message

  --lang en|zh         The output in English (en) or Chinese (zh); without it, in
                       English.
  --zenutils           Reads the scripts by the rules of ZenUtils, a mod that
                       widens CraftTweaker's language (?? ?. ?= `...` $orderly
                       expand), as a pack that has it does.
  --ids FILE|PACK      Every bracketed ID of a script that the pack's ID table
                       does not hold is a problem too; an item of a mod the pack
                       does not have is named as such. The table is read from a
                       crafttweaker.log, a world's level.dat, or a pack folder
                       (its crafttweaker.log if that holds IDs, else all its
                       worlds together).
%1  --help               Shows this text.

%2</translation>
        </message>
        <message>
            <source>  --check-pack 整合包    检查整合包文件夹（游戏实例）：整合包%1scripts 下的每个 .zs 和
                       整合包%1config%1brandon3055%1CustomFusionRecipes.json，用整合包
                       自己的ID表，按整合包的游戏读它们所用的规则（第一行说明是哪种）。
                       然后输出游戏上次启动时写入 整合包%1crafttweaker.log 的脚本错误：
                       文件:行: game: 错误（它们不影响退出状态：脚本可能已经改过了）。
</source>
            <translation>  --check-pack PACK    Checks a pack folder (the game instance): every .zs below
                       PACK%1scripts and PACK%1config%1brandon3055%1
                       CustomFusionRecipes.json, with the pack's own ID table, by
                       the rules its game reads them by (the first line says
                       which). Then prints the script errors the game wrote into
                       PACK%1crafttweaker.log at its last start, as
                       FILE:LINE: game: message (they do not change the exit
                       status: the scripts may have been fixed since).
</translation>
        </message>
        <message>
            <source>退出状态：所有文件都没有问题时（警告不算）为 0，有文件有问题（包括未知的ID）时为 1，
有文件或文件夹下的文件夹无法读取、或参数有误时为 2。
</source>
            <translation type="vanished">Exit status: 0 when every file is clean (warnings aside), 1 when a file has a
problem (an unknown ID included), 2 when a file, or a folder below DIR, cannot be
read or an argument is wrong.
</translation>
        </message>
        <message>
            <source>这个文件夹里既没有带ID的 crafttweaker.log，也没有存档（%1 或服务器的存档）</source>
            <translation>no crafttweaker.log with IDs and no world (%1 or a server's world) in this folder</translation>
        </message>
        <message>
            <source>退出状态：所有文件都没有问题时（警告不算）为 0，有文件有问题（包括未知的ID）时为 1，
有文件或文件夹下的文件夹无法读取、输出无法写入、或参数有误时为 2。
</source>
            <translation>Exit status: 0 when every file is clean (warnings aside), 1 when a file has a
problem (an unknown ID included), 2 when a file, or a folder below DIR, cannot be
read, the output cannot be written or an argument is wrong.
</translation>
        </message>
        <message>
            <source>正在读 %1 的脚本……</source>
            <translation>Reading the scripts of %1…</translation>
        </message>
        <message>
            <source>%1 个脚本里有 %2 条语句调用方法目录里的方法。</source>
            <translation>%2 statements in %1 scripts call a method of the method catalog.</translation>
        </message>
        <message>
            <source>显示 %1 条：%2</source>
            <translation>%1 shown: %2</translation>
        </message>
        <message>
            <source>循环里</source>
            <translation>in a loop</translation>
        </message>
        <message>
            <source>函数里</source>
            <translation>in a function</translation>
        </message>
        <message>
            <source>函数的循环里</source>
            <translation>in a loop of a function</translation>
        </message>
        <message>
            <source>请先在列表里选一条语句。</source>
            <translation>Choose a statement in the list first.</translation>
        </message>
        <message>
            <source>这条语句把 .%1 写了不止一次，而表单里它只有一处：无法在表单里打开。</source>
            <translation>The statement writes .%1 more than once, which its form holds once: it cannot be opened in the form.</translation>
        </message>
        <message>
            <source>表单写不出这条语句的意思：无法在表单里打开。</source>
            <translation>The form cannot write what this statement says: it cannot be opened in the form.</translation>
        </message>
        <message>
            <source>%1 第 %2 行的语句</source>
            <translation>The statement on line %2 of %1</translation>
        </message>
        <message>
            <source>这些参数的写法表单放不下，原样放在它们的文本框里：%1</source>
            <translation>The form cannot hold these parameters as they are written; they stand as written in text boxes of their own: %1</translation>
        </message>
        <message>
            <source>原来的语句里有注释，替换以后这些注释就没有了。仍然替换吗？</source>
            <translation>The statement holds comments, which will be gone once it is replaced. Replace it all the same?</translation>
        </message>
        <message>
            <source>%1 在读出这条语句之后被改过了。仍然写入吗？</source>
            <translation>%1 has changed since the statement was read from it. Write all the same?</translation>
        </message>
        <message>
            <source>%1 里已经找不到原来的语句了（文件被改过），什么也没有写。</source>
            <translation>%1 no longer holds the statement as it was read (the file has changed): nothing was written.</translation>
        </message>
        <message>
            <source>已把 %1 第 %2 行的语句换成表单写出的语句。</source>
            <translation>The statement on line %2 of %1 is now the one the form writes.</translation>
        </message>
        <message>
            <source>已把 %1 第 %2 行的语句恢复原样。</source>
            <translation>The statement on line %2 of %1 is back as it was.</translation>
        </message>
        <message>
            <source>还没有替换过语句，没有可以撤销的。</source>
            <translation>No statement has been replaced yet: there is nothing to undo.</translation>
        </message>
        <message>
            <source>表单</source>
            <translation>form</translation>
        </message>
        <message>
            <source>原样：%1</source>
            <translation>raw: %1</translation>
        </message>
        <message>
            <source>表单无法打开</source>
            <translation>not in the form</translation>
        </message>
        <message>
            <source>表单无法打开：.%1 写了不止一次</source>
            <translation>not in the form: .%1 written more than once</translation>
        </message>
        <message>
            <source>用法：quillmere [--lang en|zh] [--check [--zenutils] [--ids 文件|整合包] 文件|文件夹...]
      quillmere [--lang en|zh] --check-pack 整合包
      quillmere --methods [筛选]
      quillmere [--lang en|zh] --statements 文件|文件夹|整合包 [筛选]

不带参数时打开主窗口。

  --lang en|zh         用英文（en）或中文（zh）。打开窗口时，无论在“关于”窗口里
                       选的是哪种语言；不加时用上次在那里选的语言，起初是中文。
                       在命令行上，输出用这种语言，不加时用英文。
  --check 文件|文件夹...  像游戏读取它们那样检查 CraftTweaker 脚本（.zs）和龙之研究
                       配方文件（.json），不打开窗口，也不需要显示器。文件夹代表
                       其中所有的 .zs 和 .json 文件。每处问题输出一行：
                       文件:行:列: 问题
                       游戏照样加载、只是文字会显示成乱码的地方输出：
                       文件:行:列: 警告：问题
  --zenutils           与 --check 一起使用：按 ZenUtils 的规则读脚本（这个模组扩展了
                       CraftTweaker 的语言：?? ?. ?= `...` $orderly expand），就像装了
                       它的整合包那样。
  --ids 文件|整合包      与 --check 一起使用：脚本中整合包ID表里没有的每个带尖括号的
                       ID 也是问题；整合包里没有的模组的物品单独说明。ID表读自
                       crafttweaker.log、存档的 level.dat，或整合包文件夹（带ID的
                       crafttweaker.log，否则它所有的存档合在一起）。
%1  --methods [筛选]       按方法窗口写出的样子列出它能写的方法，每行一个签名（构建器的
                       步骤缩进列在它的开头下面）：标签（中文或英文）、模组、类或方法名
                       含有筛选里每个词的那些；不带筛选时列出全部。一个也没有时退出
                       状态为 1。
  --statements 文件|文件夹|整合包 [筛选]
                       列出脚本里调用方法目录中的方法的语句，每条一行：
                       文件:行: 方法 (表单 | 原样：参数)，“原样”后面是方法窗口
                       只能照原样放进文本框的参数。整合包代表它的 scripts 文件夹。
                       带筛选时只列出语句、文件或方法的标签含有筛选里每个词（不分
                       大小写）的那些，例如一个物品的ID。一条也没有时退出状态为 1。
  --help               显示这段说明。

%2</source>
            <translation>Usage: quillmere [--lang en|zh] [--check [--zenutils] [--ids FILE|PACK] FILE|DIR...]
       quillmere [--lang en|zh] --check-pack PACK
       quillmere --methods [FILTER]
       quillmere [--lang en|zh] --statements FILE|DIR|PACK [FILTER]

Without arguments, opens the main window.

  --lang en|zh         English (en) or Chinese (zh). The windows open in it
                       whatever was chosen in the About window; without it they
                       speak the language last chosen there, Chinese at first.
                       On the command line, the output is in it; without it, in
                       English.
  --check FILE|DIR...  Checks CraftTweaker scripts (.zs) and fusion recipe files
                       (.json) the way the game reads them, without a window or a
                       display. A folder stands for every .zs and .json file below
                       it. Prints one line per problem:
                       FILE:LINE:COL: message
                       and, where the game loads the file but shows text garbled:
                       FILE:LINE:COL: warning: message
  --zenutils           With --check: reads the scripts by the rules of ZenUtils, a
                       mod that widens CraftTweaker's language (?? ?. ?= `...`
                       $orderly expand), as a pack that has it does.
  --ids FILE|PACK      With --check: every bracketed ID of a script that the
                       pack's ID table does not hold is a problem too; an item of a
                       mod the pack does not have is named as such. The table is
                       read from a crafttweaker.log, a world's level.dat, or a
                       pack folder (its crafttweaker.log if that holds IDs, else
                       all its worlds together).
%1  --methods [FILTER]   Prints the methods the method window writes, one signature
                       a line as the window writes it (a builder's steps below
                       its start, indented), those whose labels (in Chinese or
                       English), mod, class or method names hold every word of
                       FILTER; without FILTER, all of them. Exit status 1 when
                       none does.
  --statements FILE|DIR|PACK [FILTER]
                       Prints the statements of scripts that call a method of the
                       method catalog, one a line: FILE:LINE: method (form | raw:
                       parameters), raw naming the parameters the method window
                       can only take as written, in text boxes of their own. A
                       pack stands for its scripts folder. With FILTER, only the
                       statements whose text, file or method labels hold every
                       word of it, in any case (an item's ID, say). Exit status 1
                       when none is found.
  --help               Shows this text.

%2</translation>
        </message>
        <message>
            <source>用法：quillmere-check [--lang en|zh] [--zenutils] [--ids 文件|整合包] 文件|文件夹...
      quillmere-check [--lang en|zh] --check-pack 整合包
      quillmere-check [--lang en|zh] --statements 文件|文件夹|整合包 [筛选]

像游戏读取它们那样检查 CraftTweaker 脚本（.zs）和龙之研究配方文件（.json）。
文件夹代表其中所有的 .zs 和 .json 文件。每处问题输出一行：
文件:行:列: 问题
游戏照样加载、只是文字会显示成乱码的地方输出：
文件:行:列: 警告：问题

  --lang en|zh         输出用英文（en）或中文（zh），不加时用英文。
  --zenutils           按 ZenUtils 的规则读脚本（这个模组扩展了 CraftTweaker 的语言：
                       ?? ?. ?= `...` $orderly expand），就像装了它的整合包那样。
  --ids 文件|整合包      脚本中整合包ID表里没有的每个带尖括号的ID也是问题；整合包里没有的
                       模组的物品单独说明。ID表读自 crafttweaker.log、存档的
                       level.dat，或整合包文件夹（带ID的 crafttweaker.log，否则它
                       所有的存档合在一起）。
%1  --statements 文件|文件夹|整合包 [筛选]
                       列出脚本里调用方法目录中的方法的语句，每条一行：
                       文件:行: 方法 (表单 | 原样：参数)（见 quillmere --help）。
  --help               显示这段说明。

%2</source>
            <translation>Usage: quillmere-check [--lang en|zh] [--zenutils] [--ids FILE|PACK] FILE|DIR...
       quillmere-check [--lang en|zh] --check-pack PACK
       quillmere-check [--lang en|zh] --statements FILE|DIR|PACK [FILTER]

Checks CraftTweaker scripts (.zs) and fusion recipe files (.json) the way the
game reads them. A folder stands for every .zs and .json file below it. Prints
one line per problem:
FILE:LINE:COL: message
and, where the game loads the file but shows text garbled:
FILE:LINE:COL: warning: message

  --lang en|zh         The output in English (en) or Chinese (zh); without it, in
                       English.
  --zenutils           Reads the scripts by the rules of ZenUtils, a mod that
                       widens CraftTweaker's language (?? ?. ?= `...` $orderly
                       expand), as a pack that has it does.
  --ids FILE|PACK      Every bracketed ID of a script that the pack's ID table
                       does not hold is a problem too; an item of a mod the pack
                       does not have is named as such. The table is read from a
                       crafttweaker.log, a world's level.dat, or a pack folder
                       (its crafttweaker.log if that holds IDs, else all its
                       worlds together).
%1  --statements FILE|DIR|PACK [FILTER]
                       Prints the statements of scripts that call a method of the
                       method catalog, one a line: FILE:LINE: method (form | raw:
                       parameters) (see quillmere --help).
  --help               Shows this text.

%2</translation>
        </message>
        <message>
            <source>这条语句把 %1 调用了不止一次：表单把每次给的都放在一起，写成一次调用，意思不变。</source>
            <translation>This statement calls %1 more than once: the form holds what each call gives together and writes it as one call, which means the same.</translation>
        </message>
        <message>
            <source>%1；合成一次调用：%2</source>
            <translation>%1; joined into one call: %2</translation>
        </message>
    </context>
    <context>
        <name>Hint</name>
        <message>
            <source>删除一个无序合成</source>
            <translation>remove a shapeless recipe</translation>
        </message>
        <message>
            <source>删除一个有序合成</source>
            <translation>remove a shaped recipe</translation>
        </message>
        <message>
            <source>移除这个物品的所有合成方式</source>
            <translation>remove all of this item's recipes</translation>
        </message>
        <message>
            <source>必填</source>
            <translation>required: replace with an ID</translation>
        </message>
        <message>
            <source>删除所有以input为输入的output配方</source>
            <translation>remove the recipes making Output from Input</translation>
        </message>
        <message>
            <source>删除所有Output的熔炉配方</source>
            <translation>remove all of Output's furnace recipes</translation>
        </message>
        <message>
            <source>输出</source>
            <translation>output</translation>
        </message>
        <message>
            <source>输入</source>
            <translation>input</translation>
        </message>
        <message>
            <source>中间</source>
            <translation>a middle ingredient</translation>
        </message>
        <message>
            <source>结尾</source>
            <translation>the last ingredient</translation>
        </message>
    </context>
</TS>
